/*
 * Joins the separate waypoint chains of placed pieces into closed lane loops, then numbers the
 * waypoints along them. The links have to be in place before `IndexLanes` runs, because it follows
 * `Next` from each start waypoint until it comes round to the same one again.
 */
#include "tracks/model/LaneLinks.h"

#include <fmt/format.h>

#include "engine/host/Log.h"
#include "tracks/model/PieceShapes.h"
#include "tracks/model/TrackData.h"
#include "tracks/model/nextWay.h"

namespace tracks {

namespace {

nextWay* Node(engine::Object* waypoint) {
    return waypoint ? waypoint->GetComponent<nextWay>() : nullptr;
}

}  // namespace

void LinkLane(int lane, engine::Object& from, engine::Object& back, engine::Object* end,
              std::span<engine::Object* const> pieces) {
    engine::Object* cursor = &from;
    for (engine::Object* piece : pieces) {
        const TrackData* data = piece ? piece->GetComponent<TrackData>() : nullptr;
        if (!data) continue;
        engine::Object* first = data->wayPoints[W1P + lane].Get();
        engine::Object* last = data->wayPoints[W1U + lane].Get();
        engine::Object* into = first ? first : last;
        // `AddLanes` records no first waypoint for a closing piece, which is how this case is
        // reached. With pieces A, B and closing, lane 0 links the start's W1u to A's W1p, A's W1u
        // to B's W1p, and B's W1u to the start's W1p.
        if (!first && data->pecaiId == PieceShapes::kClosingId) into = &back;
        if (nextWay* node = Node(cursor)) node->Next = into;
        // A piece without a last waypoint leaves the cursor null; `Node` then gives nullptr and
        // the link out of that piece is skipped.
        cursor = last;
    }
    if (end)
        if (nextWay* node = Node(cursor)) node->Next = end;
}

std::array<engine::Object*, 4> StartWaypoints(engine::Object& start) {
    std::array<engine::Object*, 4> waypoints{};
    for (int k = 0; k < 4; ++k) waypoints[k] = start.FindChild(fmt::format("W{}u", k + 1));
    return waypoints;
}

void LinkLanes(engine::Object& start, std::span<engine::Object* const> pieces) {
    for (int k = 0; k < 4; ++k) {
        engine::Object* from = start.FindChild(fmt::format("W{}u", k + 1));
        engine::Object* back = start.FindChild(fmt::format("W{}p", k + 1));
        if (from && back) LinkLane(k, *from, *back, nullptr, pieces);
    }
}

int IndexLanes(std::span<engine::Object* const> startWaypoints) {
    // A lane never holds more waypoints than this; a chain that loops elsewhere is not closed.
    constexpr int kMostWaypoints = 1'000'000;
    int numbered = 0;
    for (engine::Object* start : startWaypoints) {
        nextWay* node = Node(start);
        if (!node) return -1;
        std::string previousParent = "largada";
        int piece = 0, step = 0;
        engine::Object* w = start;
        do {
            const std::string& parent = w->Parent() ? w->Parent()->Name() : std::string();
            if (parent == previousParent)
                ++step;
            else
                step = 0, ++piece;
            // The start waypoint's parent matches the initial "largada", so it gets 0 * 100 + 1 =
            // 1. The first piece's waypoints then get 100, 101, 102, and the second piece begins
            // at 200.
            node->index = piece * 100 + step;
            previousParent = parent;
            ++numbered;
            w = node->Next.Get();
            node = Node(w);
            if (!node || numbered > kMostWaypoints) {
                engine::Log::Warning("Lane from {} does not close", start->Path());
                return -1;
            }
        } while (w != start);
    }
    return numbered;
}

}  // namespace tracks

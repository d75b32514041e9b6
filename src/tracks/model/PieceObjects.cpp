/*
 * Turns piece shapes into scene objects and answers where the following piece belongs.
 * `MakePieceObject` and `MakeStartObject` create named children ("locator1", "joint2", the lane
 * waypoints) at poses local to the piece, and the later steps find them again by those names. A
 * copy is placed first, refitted if it closes the track, and only then asked for its exit through
 * `NextAfter`.
 */
#include "tracks/model/PieceObjects.h"

#include <fmt/format.h>

#include <cmath>

#include "tracks/model/TrackData.h"
#include "tracks/model/nextWay.h"

namespace tracks {

namespace {

/// An angle read back from a rotation: 0 to 360.
float Wrap360(float degrees) {
    // `fmod` keeps the sign, so -90 stays -90 and becomes 270 below. A tiny negative angle can
    // round up to exactly 360 when 360 is added, which the last line turns into 0.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360;
    return a >= 360 ? 0 : a;
}

std::string WaypointName(int lane, size_t step, size_t count, bool hasFirst) {
    // The last waypoint is tested first, so a lane with a single waypoint gets the "u" name. Three
    // waypoints in lane 0 are named W1p, W1_1, W1u, or W1_0, W1_1, W1u when the piece has no first
    // one.
    if (step + 1 == count) return fmt::format("W{}u", lane + 1);
    if (step == 0 && hasFirst) return fmt::format("W{}p", lane + 1);
    return fmt::format("W{}_{}", lane + 1, step);
}

void Place(engine::Object& object, const Pose& pose) {
    object.SetLocalPosition(pose.position);
    object.SetLocalRotation(pose.rotation);
}

/// The lanes as children, each chained inside the piece; fills `wayPoints` when given.
void AddLanes(engine::Object& piece, const PieceShape& shape, TrackData* data) {
    const bool hasFirst = shape.id != PieceShapes::kClosingId;
    for (int k = 0; k < kLaneCount; ++k) {
        const auto& lane = shape.lanes[k];
        nextWay* previous = nullptr;
        for (size_t i = 0; i < lane.size(); ++i) {
            engine::Object& w = engine::Object::Create(WaypointName(k, i, lane.size(), hasFirst), &piece);
            Place(w, lane[i].pose);
            auto& node = w.AddComponent<nextWay>();
            node.reslot = lane[i].reslot;
            node.finish = lane[i].finish;
            node.reduce = static_cast<int>(lane[i].reduce);
            // Links stay inside the piece: the last waypoint's `Next` is left unset here, for
            // `LinkLane` to point at the following piece.
            if (previous) previous->Next = w;
            previous = &node;
            if (!data) continue;
            if (i == 0 && hasFirst) data->wayPoints[W1P + k] = w;
            if (i + 1 == lane.size()) data->wayPoints[W1U + k] = w;
        }
    }
}

}  // namespace

engine::Object& MakePieceObject(const PieceShape& shape, engine::Object* parent) {
    engine::Object& piece = engine::Object::Create(shape.name, parent);
    Place(engine::Object::Create("locator1", &piece), shape.exit);
    if (shape.joint2) Place(engine::Object::Create("joint2", &piece), *shape.joint2);
    auto& data = piece.AddComponent<TrackData>();
    data.pecaiId = shape.id;
    data.pistaVecSelecionada = shape.id;
    AddLanes(piece, shape, &data);
    return piece;
}

engine::Object& MakeStartObject(engine::Object* parent) {
    const PieceShape& shape = PieceShapes::Start();
    engine::Object& start = engine::Object::Create("largada", parent);
    Place(engine::Object::Create("locator1", &start), shape.exit);
    // The start gets no `TrackData`, so its waypoints can be reached only as children, by name.
    AddLanes(start, shape, nullptr);
    return start;
}

void RefitClosingPiece(engine::Object& piece, const Pose& joint2) {
    if (engine::Object* joint = piece.FindChild("joint2")) Place(*joint, joint2);
    // The exit and lane ends are computed from the joint's local pose. Only each lane's last
    // waypoint is moved; the ones before it keep their places.
    const PieceShape refitted = PieceShapes::Closing(joint2);
    if (engine::Object* locator = piece.FindChild("locator1")) Place(*locator, refitted.exit);
    for (int k = 0; k < kLaneCount; ++k) {
        if (engine::Object* w = piece.FindChild(fmt::format("W{}u", k + 1)))
            Place(*w, refitted.lanes[k].back().pose);
    }
}

engine::Object& PlaceCopy(const engine::Object& original, int slot, const Pose& at) {
    engine::Object& piece = engine::Object::Clone(original);
    // `IndexLanes` detects a new piece by a change of parent name, so the slot number keeps two
    // neighbouring copies of one template distinct.
    piece.SetName(fmt::format("{}{}", piece.Name(), slot));
    piece.SetPositionAndRotation(at.position, at.rotation);
    // Templates may be switched off, as race templates are, so the copy is switched on explicitly.
    piece.SetActive(true);
    return piece;
}

std::optional<NextPiece> NextAfter(const engine::Object& piece) {
    const engine::Object* locator = piece.FindChild("locator1");
    if (!locator) return std::nullopt;
    const engine::Vec3 e = locator->EulerAngles();
    NextPiece next;
    next.angulo = {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
    // The rotation is rebuilt from the wrapped angles, so `pose` and `angulo` describe the same
    // turn.
    next.pose = {locator->Position(), engine::EulerToQuat(next.angulo)};
    return next;
}

}  // namespace tracks

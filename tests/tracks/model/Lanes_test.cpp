// The waypoint rules that the guide and the ranking rely on: counts, links, facing and numbers.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <vector>

#include "engine/host/Engine.h"
#include "tracks/model/LaneLinks.h"
#include "tracks/model/PieceObjects.h"
#include "tracks/model/TrackChain.h"
#include "tracks/model/TrackData.h"
#include "tracks/model/nextWay.h"

using namespace tracks;
using engine::Object;

namespace {

// Build fills `start`, `pieces` and `numbered`; Walk then follows the links from `start`, so a
// test must call Build first.
class LanesTest : public ::testing::Test {
protected:
    engine::Engine engine{std::make_unique<engine::ManualClock>()};

    /// Places a design the way the race builder does: named copies under "Paidetodos", linked and numbered.
    void Build(const std::vector<int>& design) {
        // The start is made before the pieces because the closing piece is fitted to its pose.
        start = &MakeStartObject();
        Object& root = Object::Create("Paidetodos");
        for (const PlacedPiece& p : ChainDesign(design)) {
            Object& piece = MakePieceObject(*PieceShapes::Of(p.id), &root);
            piece.SetName(fmt::format("{}(Clone){}", piece.Name(), p.slot));
            piece.SetPositionAndRotation(p.entry.position, p.entry.rotation);
            piece.GetComponent<TrackData>()->DataIndex = p.slot;
            if (p.id == PieceShapes::kClosingId) {
                // The start's pose seen from the closing piece's own frame, which is why the piece
                // has to be placed before this is worked out.
                const Pose local{piece.InverseTransformPoint(start->Position()),
                                 glm::inverse(piece.Rotation()) * start->Rotation()};
                RefitClosingPiece(piece, local);
            }
            pieces.push_back(&piece);
        }
        // Numbering follows the links, so linking must come first.
        LinkLanes(*start, pieces);
        numbered = IndexLanes(StartWaypoints(*start));
    }

    /// Lane `k` from the start's W<k>u, once round.
    std::vector<nextWay*> Walk(int k) const {
        std::vector<nextWay*> lane;
        // `k` counts from 0 but the names count from 1: lane 0 begins at "W1u", the start's last
        // waypoint.
        Object* first = start->FindChild(fmt::format("W{}u", k + 1));
        Object* w = first;
        // The first waypoint is stored before the test, so coming back to it ends the lap without
        // listing it twice. An open lane ends at a null link, and the cap stops a ring that never
        // returns to `first`.
        do {
            lane.push_back(w->GetComponent<nextWay>());
            w = lane.back()->Next.Get();
        } while (w && w != first && lane.size() < 10000);
        return lane;
    }

    Object* start = nullptr;
    std::vector<Object*> pieces;
    // Waypoints numbered over all four lanes, or -1 when the lanes do not close.
    int numbered = 0;
};

}  // namespace

TEST(PieceTemplates, LanesHaveEqualCountsLinkedAndFacingTheirSuccessors) {
    engine::Engine engine{std::make_unique<engine::ManualClock>()};
    for (int id = 0; id < PieceShapes::kPieceIdCount; ++id) {
        SCOPED_TRACE(testing::Message() << "piece " << id);
        Object& piece = MakePieceObject(*PieceShapes::Of(id));
        ASSERT_NE(piece.FindChild("locator1"), nullptr);
        const TrackData& data = *piece.GetComponent<TrackData>();
        size_t count = 0;
        for (int k = 0; k < 4; ++k) {
            // Adding `k` relies on the four entry slots, and likewise the four exit slots,
            // following each other in lane order.
            Object* first = data.wayPoints[W1P + k].Get();
            Object* last = data.wayPoints[W1U + k].Get();
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(last, piece.FindChild(fmt::format("W{}u", k + 1)));
            if (id == PieceShapes::kClosingId) {
                EXPECT_EQ(first, nullptr) << "the closing piece is entered at the start";
                continue;
            }
            ASSERT_EQ(first, piece.FindChild(fmt::format("W{}p", k + 1)));
            size_t n = 1;
            // `n` starts at 1 for the first waypoint and grows by one per link, so it includes
            // `last`: two linked waypoints give 2. A link missing before `last` stops the test at
            // the null check.
            for (Object* w = first; w != last; ++n) {
                EXPECT_EQ(w->Parent(), &piece) << "waypoints hang directly under their piece";
                Object* next = w->GetComponent<nextWay>()->Next.Get();
                ASSERT_NE(next, nullptr) << w->Name();
                const engine::Vec3 ahead = glm::normalize(next->Position() - w->Position());
                // A dot product of 0.9999 allows about 0.8 degrees. The last waypoint is not
                // checked here, as its successor belongs to the next piece.
                EXPECT_GT(glm::dot(w->Forward(), ahead), 0.9999f)
                    << w->Name() << " does not face " << next->Name();
                w = next;
            }
            // Lane 1 sets the count that the other three must match.
            if (k == 0) count = n;
            EXPECT_EQ(n, count) << "lane " << k + 1;
            EXPECT_LT(n, 100u);
            EXPECT_GE(n, 2u);
        }
        Object::DestroyNow(piece);
    }
}

// Both ends of each path must have the standard lane offsets, so any piece can follow any other
// without a sideways step.
TEST(PieceTemplates, EveryLaneLeavesAsTheLaneItEntered) {
    for (int id = 0; id < PieceShapes::kPieceIdCount; ++id) {
        const PieceShape& shape = *PieceShapes::Of(id);
        if (id == PieceShapes::kClosingId) continue;
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(shape.path.Samples().front().laneX[k], kLaneX[k], 1e-4f) << "piece " << id;
            EXPECT_NEAR(shape.path.Samples().back().laneX[k], kLaneX[k], 1e-4f) << "piece " << id;
            // Neighbours stay in order except on the crossing straight, which swaps them over.
            if (k == 0 || id == 22) continue;
            for (const PathSample& s : shape.path.Samples()) EXPECT_LT(s.laneX[k - 1], s.laneX[k]) << id;
        }
    }
}

// Counts the waypoints of the first lane that are barred as anchors; more than three are wanted on
// each of these pieces. The second loop is the counter-check: on ordinary pieces every waypoint of
// the third lane stays an anchor.
TEST(PieceTemplates, LoopsAndJumpsGiveNoReslotAnchor) {
    for (int id : {5, 6}) {
        int off = 0;
        for (const LaneWaypoint& w : PieceShapes::Of(id)->lanes[0]) off += w.reslot ? 0 : 1;
        EXPECT_GT(off, 3) << "piece " << id;
    }
    for (int id : {0, 1, 12, 9}) {
        for (const LaneWaypoint& w : PieceShapes::Of(id)->lanes[2]) EXPECT_TRUE(w.reslot) << "piece " << id;
    }
}

// An index is the piece's place in the lap times 100 plus the step within the piece, and the
// start's last waypoint is 1. Here a lane reads 1, then 100, 101 and on, then 200, 201 and on,
// then 300, 301, 302 back on the start.
TEST_F(LanesTest, ClosedTrackIsNumberedPieceByPiece) {
    Build({0, 0, 10});
    ASSERT_GT(numbered, 0);
    const size_t perPiece = PieceShapes::Of(0)->lanes[0].size();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(testing::Message() << "lane " << k + 1);
        const std::vector<nextWay*> lane = Walk(k);
        // Stops the test on a wrong length, since the checks below index into the lane by
        // position.
        ASSERT_EQ(lane.size(), 1 + 2 * perPiece + 3)
            << "start's last, two straights, the start's first three";
        std::vector<int> expected{1};
        for (int piece = 1; piece <= 2; ++piece)
            for (size_t step = 0; step < perPiece; ++step)
                expected.push_back(piece * 100 + static_cast<int>(step));
        for (int step = 0; step < 3; ++step) expected.push_back(300 + step);
        for (size_t i = 0; i < lane.size(); ++i) {
            EXPECT_EQ(lane[i]->index, expected[i]) << lane[i]->Object().Path();
            EXPECT_EQ(lane[i]->finish, i == 0) << "only the start's last waypoint is the line";
        }
        EXPECT_EQ(lane[1]->Object().Name(), fmt::format("W{}p", k + 1));
        EXPECT_EQ(lane[1]->Object().Parent()->Name(), "reta(Clone)0");
        // Entry 0 is the line, so the first straight fills 1 to perPiece and the second ends at 2
        // * perPiece. The next entry is back on the start.
        EXPECT_EQ(lane[2 * perPiece]->Object().Parent()->Name(), "reta(Clone)1");
        EXPECT_EQ(lane[2 * perPiece + 1]->Object().Path(), fmt::format("/largada/W{}p", k + 1));
        EXPECT_FALSE(lane.back()->reslot) << "the waypoint before the line is no anchor";
    }
    // The total covers all four lanes, with the shared start counted once in each.
    EXPECT_EQ(numbered, 4 * static_cast<int>(1 + 2 * perPiece + 3));
}

TEST_F(LanesTest, LineComesJustBeforeTheFirstPiecesFirstWaypoint) {
    Build({0, 10});
    for (int k = 0; k < 4; ++k) {
        const std::vector<nextWay*> lane = Walk(k);
        ASSERT_GT(lane.size(), 2u);
        EXPECT_EQ(lane[1]->index, 100);
        // Entry 0 is on the start and entry 1 on the first piece, so this measures the step across
        // the joint between them.
        const float gap = glm::length(lane[1]->Object().Position() - lane[0]->Object().Position());
        EXPECT_LT(gap, 6.0f);
        EXPECT_GT(lane[1]->Object().Position().z, lane[0]->Object().Position().z)
            << "the grid lies behind the line";
    }
}

// With no closing piece at the end the links never come back to the start, and IndexLanes answers
// -1 instead of a count.
TEST_F(LanesTest, OpenDesignLeavesTheLanesUnnumbered) {
    Build({0, 1});
    EXPECT_EQ(numbered, -1);
}

TEST_F(LanesTest, LaneKeepsItsSideThroughEveryBuiltInPiece) {
    // A lane that crossed over would meet the start's waypoints of another lane.
    std::vector<int> design;
    for (int id = 0; id < PieceShapes::kPieceIdCount; ++id)
        if (id != PieceShapes::kClosingId) design.push_back(id);
    // The closing piece is held back to the end because it is refitted to reach the start from
    // wherever the chain stops.
    design.push_back(PieceShapes::kClosingId);
    Build(design);
    ASSERT_GT(numbered, 0);
    for (int k = 0; k < 4; ++k) {
        for (nextWay* w : Walk(k)) {
            const Object& o = w->Object();
            // The second character of a waypoint's name is its lane digit: for `k` = 2 every name
            // on the lap must read "W3" and so on, on the start as well as on the pieces.
            EXPECT_EQ(o.Name()[1], static_cast<char>('1' + k)) << o.Path();
            EXPECT_LT(w->index % 100, 100);
        }
    }
}

// A piece's last waypoint gets its successor only when the track is linked, so its final facing
// can be checked only after a frame has run. The design mixes straights, curves and a climb to
// give joints of different directions.
TEST_F(LanesTest, WaypointsTurnToTheirLinkedSuccessorOnTheirFirstFrame) {
    Build({0, 1, 16, 13, 16, 25, 10});
    // The engine hands its clock out as const; the cast down holds because the fixture built the
    // engine with a ManualClock. Time moves only through Advance, so it is called before the
    // frame.
    static_cast<engine::ManualClock&>(const_cast<engine::Clock&>(engine.GetClock())).Advance(1.0 / 60);
    engine.RunFrame();
    for (int k = 0; k < 4; ++k) {
        for (nextWay* w : Walk(k)) {
            const Object& o = w->Object();
            const engine::Vec3 ahead = glm::normalize(w->Next->Position() - o.Position());
            EXPECT_GT(glm::dot(o.Forward(), ahead), 0.9999f)
                << o.Path() << " does not face " << w->Next->Path();
            // Above 0.5 means tilted by less than 60 degrees, which leaves room for slopes but not
            // for a waypoint that rolled over while turning.
            EXPECT_GT(glm::dot(o.Up(), engine::kUp), 0.5f) << o.Path() << " turned over";
        }
    }
}

// The guide's own rules on a bare rig: a guide pin moved by hand along a lane of waypoints, and a car
// whose behaviour is switched off, so that only the guide reads and writes its fields.

#include <cmath>
#include <string>
#include <vector>

#include "RaceFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/World.h"
#include "tracks/model/nextWay.h"

using namespace race_test;

namespace {

/// One waypoint of a lane.
struct Way {
    Vec3 at;
    int index = 0;
    bool finish = false;
    int code = 0;  ///< `reduce`.
};

class GuideRulesTest : public RaceTest {
protected:
    /// A lane through `ways`, closed back to its first unless `open`, and a guide standing at `pin`.
    void Rig(const std::vector<Way>& ways, Vec3 pin, bool open = false) {
        for (const Way& w : ways) {
            Object& o = Object::Create("way" + std::to_string(w.index));
            o.SetPosition(w.at);
            auto& node = o.AddComponent<nextWay>();
            node.index = w.index;
            node.finish = w.finish;
            node.reduce = w.code;
            lane.push_back(&node);
        }
        for (size_t i = 0; i + 1 < lane.size(); ++i) lane[i]->Next = lane[i + 1]->Object();
        if (!open) lane.back()->Next = lane.front()->Object();

        Object& carObject = Object::Create("car");
        carObject.SetPosition(pin + Vec3(0, 2, -1));
        car = &carObject.AddComponent<CarAcceleration>();
        car->SetEnabled(false);
        car->Waypoint = lane.front()->Object();
        Object& pinObject = Object::Create("guide");
        pinObject.SetPosition(pin);
        guide = &pinObject.AddComponent<WayFollow>();
        rail = &pinObject.AddComponent<ConfigurableJoint>();
        rail->linear[0].motion = JointMotion::Locked;
        guide->acel = *car;
        guide->Chassi = carObject;
        guide->trilho = *rail;
        guide->cube = Object::Create("cube", &carObject);
        car->thiswayfollow = *guide;
        Step();
    }

    void Unrig() {
        World::Current().Clear();
        lane.clear();
    }

    /// Puts the pin on its target and steps once: the waypoint's index.
    int ReachNext() {
        const int index = guide->WayPoint->GetComponent<nextWay>()->index;
        guide->Object().SetPosition(guide->WayPoint->Position());
        Step();
        return index;
    }

    /// Steps until `done` holds, at most `most` steps: the steps taken.
    template <class Done>
    int StepsUntil(Done done, int most) {
        for (int i = 1; i <= most; ++i) {
            Step();
            if (done()) return i;
        }
        return 0;
    }

    std::vector<nextWay*> lane;
    CarAcceleration* car = nullptr;
    WayFollow* guide = nullptr;
    ConfigurableJoint* rail = nullptr;
};

/// A straight lane along +z, one waypoint every 10, numbered from 100.
std::vector<Way> Straight(int count, int firstCode = 0) {
    std::vector<Way> ways;
    for (int i = 0; i < count; ++i) ways.push_back({Vec3(0, 0, 10.0f * static_cast<float>(i)), 100 + i});
    ways[0].code = firstCode;
    return ways;
}

// ---- Reaching a target

TEST_F(GuideRulesTest, TargetIsReachedWithinTheReachDistanceAndOnAJumpInThePlane) {
    struct Case {
        const char* what;
        int code;     ///< Of the waypoint that announced the target.
        Vec3 offset;  ///< Pin from the target.
        float reach;  ///< `folga`.
        bool reached;
    };
    const Case cases[] = {
        {"close", 0, {0.9f, 0, 0}, 1, true},
        {"at the reach distance", 0, {0, 0, -1}, 1, false},
        {"5 above", 0, {0, 5, 0}, 1, false},
        {"a longer reach", 0, {1.5f, 0, 0}, 2, true},
        {"5 above after a jump", CarAcceleration::JUMP, {0, 5, 0}, 1, true},
        {"below and aside after a jump", CarAcceleration::JUMP, {0.5f, -3, 0.5f}, 1, true},
        {"at the reach distance in the plane after a jump", CarAcceleration::JUMP, {0, 5, -1}, 1, false},
        {"5 above after a loop", CarAcceleration::LOOP, {0, 5, 0}, 1, false},
    };
    for (const Case& c : cases) {
        Rig(Straight(4, c.code), {0, 0, -5});
        guide->folga = c.reach;
        ASSERT_EQ(ReachNext(), 100) << c.what;
        guide->Object().SetPosition(lane[1]->Object().Position() + c.offset);
        Step();
        EXPECT_EQ(car->Wayspassed, c.reached ? 101 : 100) << c.what;
        Unrig();
    }
}

TEST_F(GuideRulesTest, CarIsToldTheCurveAheadOrTheWaypointsCode) {
    struct Case {
        int code;       ///< Of the waypoint reached.
        float degrees;  ///< How far the next target is turned from the pin's heading.
        float reduce;
    };
    const Case cases[] = {{0, 0, 0},    {0, 30, 30},  {0, 90, 90}, {45, 30, 30},
                          {-1, 30, -1}, {-2, 30, -2}, {-3, 30, -3}};
    for (const Case& c : cases) {
        // The pin heads along +z; the second waypoint faces the third, turned by `degrees`.
        const float turn = glm::radians(c.degrees);
        Rig({{{0, 0, 0}, 100, false, c.code},
             {{0, 0, 10}, 101},
             {Vec3(0, 0, 10) + 10.0f * Vec3(std::sin(turn), 0, std::cos(turn)), 102}},
            {0, 0, -5});
        ReachNext();
        EXPECT_NEAR(car->reduce, c.reduce, 0.01f) << "code " << c.code << ", " << c.degrees << " degrees";
        Unrig();
    }
}

// ---- Laps

TEST_F(GuideRulesTest, LapsCountFromWaypoint100AndAtEveryFinishAfterFiveWaypoints) {
    // As on the built tracks, the start object's last waypoint (numbered 1) is the finish and leads
    // straight to waypoint 100; its first one is numbered after the closing piece.
    auto ways = [](std::vector<std::pair<int, bool>> indexed) {
        std::vector<Way> w;
        for (size_t i = 0; i < indexed.size(); ++i)
            w.push_back({Vec3(0, 0, 10.0f * static_cast<float>(i)), indexed[i].first, indexed[i].second});
        return w;
    };
    const bool F = true;
    struct Case {
        const char* what;
        std::vector<Way> lane;  ///< Closed back to its first waypoint.
        std::string laps;       ///< The lap counter after each waypoint; 'c' marks a completed lap.
        bool finished = false;
    };
    const Case cases[] = {
        {"grid before the line", ways({{2500, 0}, {1, F}, {100, 0}, {101, 0}, {102, 0}, {103, 0}}),
         "01111112c22"},
        {"grid after the line", ways({{100, 0}, {101, 0}, {102, 0}, {103, 0}, {2500, 0}, {1, F}}),
         "111112c222223c3"},
        {"finish again after four waypoints",
         ways({{100, 0}, {1, F}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, F}}), "12c22222"},
        {"finish again after five waypoints",
         ways({{100, 0}, {1, F}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, F}}), "12c222223c"},
        {"a finished car", ways({{100, 0}, {101, 0}, {1, F}}), "1112", true},
        // A waypoint between the line and waypoint 100 (a start object of its own design): each lap
        // still counts once.
        {"a waypoint between the line and 100",
         ways({{2500, 0}, {1, F}, {50, 0}, {100, 0}, {101, 0}, {102, 0}, {103, 0}}), "011111112c2222"},
    };
    for (const Case& c : cases) {
        Rig(c.lane, {0, 0, -5});
        car->finished = c.finished;
        std::string seen;
        while (seen.size() < c.laps.size()) {
            car->Lapcomplete = false;
            const int index = ReachNext();
            ASSERT_EQ(car->Wayspassed, index) << c.what;
            seen += std::to_string(car->voltas);
            if (car->Lapcomplete) seen += 'c';
        }
        EXPECT_EQ(seen, c.laps) << c.what;
        Unrig();
    }
}

// ---- Leaving the slot

TEST_F(GuideRulesTest, PinFartherFromItsTargetThanWhenItWasSetLeavesTheSlot) {
    struct Case {
        Vec3 pin;  ///< The target stands 10 from the last waypoint, at (0, 0, 10).
        bool slotted;
    };
    const Case cases[] = {{{0, 0, 0}, true},       {{6, 0, 2}, true},      {{3, 0, 5}, true},
                          {{0, 0, -0.01f}, false}, {{0, 0, -0.5f}, false}, {{8, 0, 2}, false}};
    for (const Case& c : cases) {
        Rig(Straight(3), {0, 0, -5});
        ReachNext();
        ASSERT_FLOAT_EQ(guide->distanciainicial, 10);
        guide->Object().SetPosition(c.pin);
        Step();
        const std::string row = std::to_string(c.pin.x) + ", " + std::to_string(c.pin.z);
        EXPECT_EQ(car->energized, c.slotted) << row;
        EXPECT_EQ(rail->linear[0].motion, c.slotted ? JointMotion::Locked : JointMotion::Free) << row;
        EXPECT_FLOAT_EQ(car->distancia, glm::distance(c.pin, Vec3(0, 0, 10))) << row;
        // Coming back near the lane does not power it again; only the next waypoint does.
        guide->Object().SetPosition({0, 0, 5});
        Step();
        EXPECT_EQ(car->energized, c.slotted) << row;
        Unrig();
    }
}

TEST_F(GuideRulesTest, CarOffItsSlotOrStuckIsPutBackOnThe101stStep) {
    struct Case {
        const char* what;
        bool powered, active, player;
        float throttle;  ///< `playeracell`.
        float speed;     ///< The car's `velocity`.
        int steps;       ///< Until `recovery`; 0: not within 300.
    };
    const Case cases[] = {
        {"off the slot", false, false, false, 0, 0, 101},
        {"off the slot, the player's", false, true, true, 0, 0, 101},
        {"computer car standing", true, true, false, 0, 0, 101},
        {"computer car creeping", true, true, false, 0, 0.99f, 101},
        {"computer car moving", true, true, false, 0, 1, 0},
        {"computer car before the start", true, false, false, 0, 0, 0},
        {"player pressing", true, true, true, 1.5f, 0, 101},
        {"player resting a finger", true, true, true, 1, 0, 0},
        {"player off the throttle", true, true, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Rig(Straight(3), {0, 0, -5});
        car->energized = c.powered;
        car->active = c.active;
        car->player = c.player;
        car->playeracell = c.throttle;
        car->velocity = c.speed;
        EXPECT_EQ(StepsUntil([&] { return guide->recovery; }, 300), c.steps) << c.what;
        Unrig();
    }
}

TEST_F(GuideRulesTest, RecoveryCountersKeepWhatAnEarlierSpellLeft) {
    for (bool stuck : {false, true}) {
        Rig(Straight(3), {0, 0, -5});
        car->active = stuck;  // a car off its slot need not have started; a stuck one has
        auto spell = [&](bool on) {
            if (stuck)
                car->velocity = on ? 0 : 5;
            else
                car->energized = !on;
        };
        spell(true);
        Step(40);
        spell(false);
        Step(30);
        ASSERT_FALSE(guide->recovery);
        spell(true);
        EXPECT_EQ(StepsUntil([&] { return guide->recovery; }, 300), 61) << (stuck ? "stuck" : "off the slot");
        Unrig();
    }
}

TEST_F(GuideRulesTest, CarGlidesBackToItsAnchorAndIsPoweredOnThe11thStep) {
    Rig(Straight(3), {3, 0, -4});
    guide->folgareslot = 2;
    ReachNext();  // the first waypoint is a re-slot one: it makes the next one the anchor
    ASSERT_EQ(guide->OldWayPoint.Get(), &lane[1]->Object());
    guide->Object().SetPosition({12, 0, 14});  // 12.6 from its target, which was set 10 away
    car->Object().SetPosition({2, 2, 8});
    Step();
    ASSERT_FALSE(car->energized);
    ASSERT_EQ(rail->linear[0].motion, JointMotion::Free);
    guide->recovery = true;
    const int glide = StepsUntil([&] { return !guide->recovery; }, 200);
    ASSERT_GT(glide, 0);
    EXPECT_EQ(guide->WayPoint.Get(), &lane[2]->Object()) << "the anchor's successor";
    EXPECT_TRUE(guide->religar);
    EXPECT_EQ(rail->linear[0].motion, JointMotion::Locked);
    EXPECT_LT(glm::distance(car->Object().Position(), Vec3(0, 3, 10)), 2.0f);
    EXPECT_LT(glm::distance(guide->Object().Position(), Vec3(0, 0, 10)),
              glm::distance(Vec3(12, 0, 14), Vec3(0, 0, 10)));
    EXPECT_FALSE(car->energized);
    // The step that ended the glide was the first of the settling.
    EXPECT_EQ(StepsUntil([&] { return car->energized; }, 50), 10);
    EXPECT_FALSE(guide->religar);
}

TEST_F(GuideRulesTest, WaypointWithoutASuccessorStopsTheGuide) {
    Rig(Straight(2), {0, 0, -5}, true);
    EXPECT_EQ(ReachNext(), 100);
    EXPECT_EQ(ReachNext(), 101);
    EXPECT_FALSE(guide->WayPoint);
    const float distance = car->distancia;
    car->energized = false;
    guide->Object().SetPosition({50, 0, 50});
    Step(200);
    EXPECT_FALSE(guide->recovery) << "no counting towards a recovery";
    EXPECT_EQ(car->distancia, distance);
    EXPECT_EQ(rail->linear[0].motion, JointMotion::Locked);
    EXPECT_EQ(car->Wayspassed, 101);
}

}  // namespace

/*
 * Laps built-in tracks that have loops, jumps and a crossing road with the careful throttle, and
 * checks that the pin stays in its groove throughout. Each test sets the throttle and runs one
 * physics step at a time, reading the guide's joint and waypoint after the step. The first test
 * uses the waypoint's code to tell the loop and the jumps from the rest of the lap.
 */
#include <cstdio>

#include "RaceFixture.h"
#include "engine/physics/ConfigurableJoint.h"
#include "race/car/CarefulThrottle.h"
#include "scenes/race/BuiltInTrack.h"
#include "tracks/model/nextWay.h"

using namespace race_test;

namespace {

// Gives 0 for no waypoint and for one without a nextWay, so callers can compare the code without
// checking first.
int CodeOf(const Object* waypoint) {
    const nextWay* n = waypoint ? waypoint->GetComponent<nextWay>() : nullptr;
    return n ? n->reduce : 0;
}

class TrackTest : public RaceTest {};

// "Pista07" has it all: climbing curves in a tilted plane, two hairpin funnels, a loop and two jumps.
TEST_F(TrackTest, CarefulThrottleDrivesALapWithALoopAndTwoJumpsInItsSlot) {
    PlaceTrack(scenes::RaceDesignOf(7));
    CarAcceleration& car = PlaceCar(3);
    Step(20);
    car.StartEngine();
    SlotGroove& groove = *car.thiswayfollow->Object().GetComponent<SlotGroove>();
    int freed = 0, loopSteps = 0, loopUnpowered = 0, landings = 0;
    float worstLanding = 0, highest = -1e9f;
    int previousCode = 0;
    for (int i = 0; i < 300 * 40 && car.voltas < 2; ++i) {
        car.playeracell = 1000 * carefully::Throttle(car);
        Step(1);
        if (car.thiswayfollow->trilho->linear[0].motion == JointMotion::Free) ++freed;
        const int code = CodeOf(car.thiswayfollow->WayPoint.Get());
        // Power and height are sampled only while the guide's waypoint carries the loop code, so
        // the ramps of the jumps do not count towards the loop's figures.
        if (code == CarAcceleration::LOOP) {
            ++loopSteps;
            loopUnpowered += !car.energized;
            highest = std::max(highest, carphysics::BodyOn(car.Object())->Position().y);
        }
        // Holds only on the first step after the jump code ends, so each jump counts once and the
        // offset is read there.
        if (previousCode == CarAcceleration::JUMP && code != CarAcceleration::JUMP) {
            // Off the ramp's landing: where the car came down.
            ++landings;
            worstLanding = std::max(worstLanding, std::abs(groove.Offset()));
        }
        // Updated last, since the check above needs the code of the step before.
        previousCode = code;
    }
    EXPECT_EQ(car.voltas, 2) << "one whole lap; stopped at waypoint " << car.Wayspassed;
    EXPECT_EQ(freed, 0) << "steps with the pin out of the groove";
    // 100 steps are a third of a real second.
    EXPECT_GT(loopSteps, 100) << "the loop is driven, not jumped";
    EXPECT_GT(highest, 25.0f) << "over the loop's top";
    EXPECT_EQ(loopUnpowered, 0) << "on its wheels all round the loop";
    EXPECT_EQ(landings, 2);
    EXPECT_LT(worstLanding, 0.3f) << "each jump lands on its lane";
}

}  // namespace

namespace {

// In "Pista09" a raised road passes through the loop's hole: no car of any lane may catch on it.
TEST_F(TrackTest, CarefulThrottleGoesRoundTheLoopUnderTheCrossingRoadOnEveryLane) {
    constexpr int kLoopPiece = 21;  // piece counter of slot 20, the loop
    PlaceTrack(scenes::RaceDesignOf(9));
    for (int lane = 0; lane < 4; ++lane) {
        CarAcceleration& car = PlaceCar(lane);
        Step(20);
        car.StartEngine();
        bool left = false;
        // Reads as 0 until the first lap begins, so a waypoint number held on the grid cannot end
        // the loop early.
        auto piece = [&] { return car.voltas >= 1 ? car.Wayspassed / 100 : 0; };
        // Runs until piece 22, the one after the loop, or for at most 40 real seconds.
        for (int i = 0; i < 300 * 40 && piece() <= kLoopPiece; ++i) {
            car.playeracell = 1000 * carefully::Throttle(car);
            Step(1);
            left = left || car.thiswayfollow->trilho->linear[0].motion == JointMotion::Free;
        }
        EXPECT_GT(piece(), kLoopPiece) << "lane " << lane << " stopped at waypoint " << car.Wayspassed;
        EXPECT_FALSE(left) << "lane " << lane << " left its slot";
        Object::DestroyNow(car.Object());
    }
}

}  // namespace

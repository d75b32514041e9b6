/*
 * Drives cars round one fixed novice track, physics step by physics step, and checks when they
 * leave the slot, how they get back into it and that a run repeats exactly. The tests share one
 * loop: Drive sets the throttle, runs a step, then asks a predicate whether to stop, and some
 * predicates also gather the speeds, heights or lap times that are checked afterwards. PlaceTrack
 * has to come before any car, since placing a car looks up its lane's first waypoint on the start
 * object.
 */
#include <cstdio>
#include <cstring>

#include "RaceFixture.h"
#include "engine/physics/ConfigurableJoint.h"
#include "race/car/CarefulThrottle.h"

using namespace race_test;

namespace {

// Piece ids in driving order, 25 slots counted from 0. Slot 15 holds id 3, the first tight curve,
// and the last slot holds 10, the piece that closes the circuit.
const std::vector<int> kPista00{0, 15, 0, 14, 0, 12, 12, 12, 12, 12, 12, 14, 0,
                                0, 8,  3, 0,  0, 0,  4,  4,  4,  4,  4,  10};
// The counter is the slot plus one. Waypoint numbers carry it in their hundreds, so 1607 / 100
// gives piece 16.
constexpr int kFirstR20 = 16;  ///< Piece counter of Pista00's first radius-20 curve (slot 15).

// The groove sits on the guide's object, not on the car's, so the car's thiswayfollow must already
// be set.
SlotGroove& GrooveOf(CarAcceleration& car) {
    return *car.thiswayfollow->Object().GetComponent<SlotGroove>();
}
float Speed(CarAcceleration& car) {
    return glm::length(carphysics::BodyOn(car.Object())->Velocity());
}

class SlotTest : public RaceTest {
protected:
    /// Drives with `throttle` until `until` holds or `steps` pass; the steps taken.
    template <class Throttle, class Until>
    int Drive(CarAcceleration& car, Throttle throttle, Until until, int steps) {
        for (int i = 0; i < steps; ++i) {
            // The throttle is asked anew before every step, so a callable that reads the car
            // reacts to what the last step left. Its result is a fraction: 0.46 becomes 460.
            car.playeracell = 1000 * throttle();
            Step(1);
            // The predicate runs once after each step, which is why callers can record values in
            // it. Stopping on the last allowed step returns the same number as running out of
            // steps, so callers check the car's state too.
            if (until()) return i + 1;
        }
        return steps;
    }
    CarAcceleration& Ready(int lane) {
        CarAcceleration& car = PlaceCar(lane);
        // The car stands on the grid for 20 steps before its engine starts.
        Step(20);
        car.StartEngine();
        return car;
    }
};

TEST_F(SlotTest, FullThrottleLeavesTheSlotInTheFirstTightCurveOnEveryLane) {
    PlaceTrack(kPista00);
    for (int lane = 0; lane < 4; ++lane) {
        CarAcceleration& car = Ready(lane);
        Drive(
            car, [] { return 1.0f; }, [&] { return !car.energized; }, 6000);
        ASSERT_FALSE(car.energized) << "lane " << lane << " never left its slot";
        EXPECT_EQ(car.Wayspassed / 100, kFirstR20) << "lane " << lane << " left at " << car.Wayspassed;
        // The count becomes 1 as the first lap begins and 2 once that lap is complete, so the car
        // left on its first lap.
        EXPECT_EQ(car.voltas, 1);
        // The car goes before the next lane's car is placed, so the two never share the track. The
        // reference is dead from here on.
        Object::DestroyNow(car.Object());
    }
}

TEST_F(SlotTest, CarefulThrottleGoesRoundEveryCurveOfPista00) {
    PlaceTrack(kPista00);
    for (int lane = 0; lane < 4; ++lane) {
        CarAcceleration& car = Ready(lane);
        bool left = false;
        const int steps = Drive(
            car, [&] { return carefully::Throttle(car); },
            [&] {
                // Latched, because a car that left its slot is put back and powered again later.
                left = left || !car.energized;
                return car.voltas >= 2 || left;
            },
            12000);
        EXPECT_FALSE(left) << "lane " << lane << " left its slot at waypoint " << car.Wayspassed;
        EXPECT_EQ(car.voltas, 2) << "lane " << lane;
        // A careful lap of the shortest novice track, at the race's time scale of 6: 10 to 15 real seconds
        // (the longer novice tracks take 20 to 35).
        const float realSeconds = static_cast<float>(steps) * Time::FixedDelta() / 6;
        EXPECT_GT(realSeconds, 10.0f) << "lane " << lane;
        EXPECT_LT(realSeconds, 15.0f) << "lane " << lane;
        Object::DestroyNow(car.Object());
    }
}

TEST_F(SlotTest, CarefulThrottleKeepsEveryPrizeCarInItsSlotOnEveryLaneAtTheRacesOwnRhythm) {
    // The thumb moves once a frame while the race runs six times faster than life: five physics steps
    // pass under one throttle. The prize cars pull up to six times as hard as the stock car on less mass.
    PlaceTrack(kPista00);
    Time::SetScale(6);
    for (int lane = 0; lane < 4; ++lane) {
        for (int carId = 16; carId <= 19; ++carId) {
            CarAcceleration& car = PlaceCar(lane, true, carId);
            car.carenagem = carId;
            Step(20);
            car.StartEngine();
            bool left = false;
            for (int frame = 0; frame < 6000 && car.voltas < 2 && !left; ++frame) {
                car.playeracell = 1000 * carefully::Throttle(car);
                // One frame of 1/60 s at scale 6 is 0.1 game seconds, which holds five physics
                // steps of 0.02 s.
                clock->Advance(1.0 / 60);
                engine.RunFrame();
                left = !car.energized;
            }
            EXPECT_FALSE(left) << "car " << carId << " on lane " << lane << " left its slot at waypoint "
                               << car.Wayspassed;
            EXPECT_EQ(car.voltas, 2) << "car " << carId << " on lane " << lane;
            Object::DestroyNow(car.Object());
        }
    }
    // The scale is global and the race fixture does not restore it. The loops above use only
    // EXPECT checks, so a failed one still reaches this line.
    Time::SetScale(1);
}

/// The fastest the car enters Pista00's first tight curve and still comes out of it in its slot.

TEST_F(SlotTest, BetterTyresAndMoreDownforceCarryMoreSpeedThroughTheSameCurve) {
    PlaceTrack(kPista00);
    GlobalInfo::Equipments[8] = 5;  // the strongest engine, so that grip, not pull, sets the speed
    struct Case {
        int tyre;
        float downforce;
    };
    // The first case is the baseline. The next two change only the tyre and the last only the
    // downforce, so each difference in speed has one cause.
    const Case cases[] = {{0, 1}, {2, 1}, {5, 1}, {0, 20}};
    // From the highest throttle down: the first that comes through the curve enters it the fastest.
    const float throttles[] = {1.0f, 0.8f, 0.6f, 0.46f, 0.36f, 0.28f, 0.2f};
    float speeds[4];
    for (size_t c = 0; c < std::size(cases); ++c) {
        GlobalInfo::Equipments[4] = cases[c].tyre;
        // Stays 0 when no throttle gets through, which then fails the comparisons below.
        float best = 0;
        for (float throttle : throttles) {
            CarAcceleration& car = Ready(1);
            car.downforce = cases[c].downforce;
            float entry = 0;
            Drive(
                car, [&] { return throttle; },
                [&] {
                    const int piece = car.voltas >= 1 ? car.Wayspassed / 100 : 0;
                    // Overwritten on every step before the curve, so what remains is the speed on
                    // the last step before piece 16.
                    if (piece < kFirstR20) entry = Speed(car);
                    // Ends on leaving the slot or on reaching pieces 17 to 24. Piece 25, the
                    // closing one, does not count as being past the curve.
                    return !car.energized || (piece > kFirstR20 && piece < 25);
                },
                8000);
            // Worked out before the car is destroyed, and stricter than the loop's end: running
            // out of steps before the curve is not getting through.
            const bool through = car.energized && car.voltas >= 1 && car.Wayspassed / 100 > kFirstR20;
            Object::DestroyNow(car.Object());
            if (through) {
                best = entry;
                break;
            }
        }
        speeds[c] = best;
        std::printf("tyre %d, downforce %g: through at %.2f units/s\n", cases[c].tyre,
                    double(cases[c].downforce), double(best));
    }
    EXPECT_GT(speeds[0], 3.0f);
    EXPECT_GT(speeds[1], speeds[0]) << "tyre 2 against tyre 0";
    EXPECT_GT(speeds[2], speeds[1]) << "tyre 5 against tyre 2";
    EXPECT_GT(speeds[3], speeds[0]) << "more downforce";
}

TEST_F(SlotTest, SameInputGivesTheSameLapTimesBitForBit) {
    PlaceTrack(kPista00);
    auto laps = [&] {
        // Both runs draw from the same global generator, so it is seeded again before each car is
        // built.
        Random::Seed(11);
        CarAcceleration& car = Ready(2);
        std::vector<double> times;
        int lap = car.voltas;
        Drive(
            car, [] { return 1.0f; },
            [&] {
                // A mark is taken when the count changes, at 1, 2 and 3, which gives three times.
                if (car.voltas != lap) times.push_back(Time::GameTime());
                lap = car.voltas;
                return car.voltas >= 3;
            },
            15000);
        // Copied before the loop, which turns the first entry into 0. Times are compared from the
        // first mark because the second run starts later on the game clock.
        const double begun = times.empty() ? 0 : times.front();
        for (double& t : times) t -= begun;
        Object::DestroyNow(car.Object());
        return times;
    };
    const auto a = laps();
    const auto b = laps();
    ASSERT_EQ(a.size(), 3u) << "three lap marks, with a de-slot in each lap";
    // The byte comparison reads as many entries from b as a has, so the sizes must agree first.
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(double)), 0) << a[2] << " " << b[2];
}

TEST_F(SlotTest, ACarThatLeftItsSlotIsBackOnItsLaneInAboutASecond) {
    PlaceTrack(kPista00);
    CarAcceleration& car = Ready(3);
    Drive(
        car, [] { return 1.0f; }, [&] { return !car.energized; }, 6000);
    ASSERT_FALSE(car.energized);
    float lowest = 1e9f, highest = -1e9f;
    const int back = Drive(
        car, [] { return 1.0f; },
        [&] {
            const float y = carphysics::BodyOn(car.Object())->Position().y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
            return car.energized;
        },
        2000);
    EXPECT_TRUE(car.energized);
    EXPECT_LT(back, 300 * 1.3) << "steps from leaving to powered again (300 are a real second)";
    EXPECT_GT(lowest, -1.5f) << "never through the floor";
    EXPECT_LT(highest, 10.0f) << "never in the sky";
    EXPECT_NEAR(carphysics::BodyOn(car.Object())->Position().y, 1.7f, 0.4f) << "on its wheels on the deck";
    EXPECT_LT(std::abs(GrooveOf(car).Offset()), 0.2f) << "its pin on its lane";
    // And it drives on from there.
    const int at = car.Wayspassed;
    // The predicate never holds, so this runs all 300 steps, one real second.
    Drive(
        car, [&] { return carefully::Throttle(car); }, [] { return false; }, 300);
    EXPECT_TRUE(car.energized);
    EXPECT_GT(car.Wayspassed, at);
}

TEST_F(SlotTest, AFastDeslotTurnsTheCarOverAndItIsBackOnItsLane) {
    PlaceTrack(kPista00);
    // The inner lanes take the first tight curve the tightest: they lose the most sideways grip.
    for (int lane : {0, 1}) {
        CarAcceleration& car = Ready(lane);
        // Waits for the joint to let the pin go rather than for the power to drop, so the speed
        // read next is the one the car leaves with.
        Drive(
            car, [] { return 1.0f; },
            [&] { return car.thiswayfollow->trilho->linear[0].motion == JointMotion::Free; }, 6000);
        ASSERT_EQ(car.Wayspassed / 100, kFirstR20) << "lane " << lane;
        RigidBody& body = *carphysics::BodyOn(car.Object());
        const float speedOff = Speed(car);
        float lowestUp = 1, lowest = 1e9f, highest = -1e9f;
        const int back = Drive(
            car, [] { return 1.0f; },
            [&] {
                // The height of the body's own up axis is 1 upright and -1 upside down; -0.5 is a
                // tilt of 120 degrees.
                lowestUp = std::min(lowestUp, (body.Rotation() * kUp).y);
                lowest = std::min(lowest, body.Position().y);
                highest = std::max(highest, body.Position().y);
                return car.energized;
            },
            2000);
        EXPECT_GT(speedOff, 6.0f) << "lane " << lane << ": it carries on along its momentum";
        EXPECT_LT(lowestUp, -0.5f) << "lane " << lane << ": over on its roof";
        EXPECT_LT(back, 300 * 1.3) << "lane " << lane
                                   << ": steps until powered again (300 are a real second)";
        EXPECT_GT(lowest, -1.5f) << "lane " << lane << ": never through the floor";
        EXPECT_LT(highest, 10.0f) << "lane " << lane << ": never in the sky";
        EXPECT_GT((body.Rotation() * kUp).y, 0.99f) << "lane " << lane << ": back on its wheels";
        EXPECT_LT(std::abs(GrooveOf(car).Offset()), 0.2f) << "lane " << lane << ": its pin on its lane";
        const int at = car.Wayspassed;
        Drive(
            car, [&] { return carefully::Throttle(car); }, [] { return false; }, 300);
        EXPECT_TRUE(car.energized) << "lane " << lane;
        EXPECT_GT(car.Wayspassed, at) << "lane " << lane << ": it drives on";
        Object::DestroyNow(car.Object());
    }
}

}  // namespace

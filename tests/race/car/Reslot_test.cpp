#include <string>

#include "RaceFixture.h"
#include "engine/physics/ConfigurableJoint.h"
#include "race/car/CarefulThrottle.h"
#include "scenes/race/BuiltInTrack.h"

using namespace race_test;

namespace {

/// A car thrown out of its slot just after passing `waypoint` of `lane` on built-in track `track`.
struct Spill {
    int track, lane, waypoint;
    const char* where;
};

const Spill kSpills[] = {
    {11, 0, 7505, "on the climb of the last bridge"}, {18, 0, 6701, "past the crossing"},
    {13, 0, 807, "at the foot of the first loop"},    {13, 1, 807, "at the foot of the first loop"},
    {11, 0, 2107, "at the foot of the first loop"},
};

class ReslotTest : public RaceTest, public ::testing::WithParamInterface<Spill> {};

// Wherever a car leaves its slot, the recovery sets it down where it can drive on: not rolling back
// down a climb, not at rest within reach of its next waypoint, and so it is not thrown out again.
TEST_P(ReslotTest, CarThrownOutIsPutBackAndDrivesOn) {
    const Spill spill = GetParam();
    PlaceTrack(scenes::RaceDesignOf(spill.track));
    CarAcceleration& car = PlaceCar(spill.lane);
    Step(20);
    car.StartEngine();
    WayFollow& guide = *car.thiswayfollow;
    auto drive = [&] {
        car.playeracell = 1000 * carefully::Throttle(car);
        Step(1);
    };
    for (int i = 0; i < 300 * 60 && car.Wayspassed != spill.waypoint; ++i) drive();
    ASSERT_EQ(car.Wayspassed, spill.waypoint) << spill.where;
    ASSERT_TRUE(car.energized);
    // Out of the groove as the guide lets it go, and knocked sideways off the lane.
    guide.trilho->linear[0].motion = JointMotion::Free;
    car.energized = false;
    RigidBody& body = *carphysics::BodyOn(car.Object());
    body.SetVelocity(body.Velocity() + body.Rotation() * Vec3(4, 2, 0));
    auto seated = [&] { return car.energized && guide.trilho->linear[0].motion == JointMotion::Locked; };
    int steps = 0;
    bool settling = false;
    for (; steps < 1200 && !(settling && seated()); ++steps) {
        drive();
        settling = settling || guide.religar;
    }
    ASSERT_TRUE(settling && seated()) << spill.where << ": not put back in " << steps << " steps";
    // From where it was set down it drives on, in its slot.
    const int anchors = car.waypassed;
    int left = 0;
    for (steps = 0; steps < 900 && car.waypassed < anchors + 3; ++steps) {
        drive();
        left += !car.energized;
    }
    EXPECT_EQ(car.waypassed, anchors + 3) << spill.where << ": stopped after waypoint " << car.Wayspassed;
    EXPECT_EQ(left, 0) << spill.where << ": steps out of the slot after it was put back";
}

INSTANTIATE_TEST_SUITE_P(BuiltInTracks, ReslotTest, ::testing::ValuesIn(kSpills), [](const auto& info) {
    return "Pista" + std::to_string(info.param.track) + "Lane" + std::to_string(info.param.lane) + "After" +
           std::to_string(info.param.waypoint);
});

}  // namespace

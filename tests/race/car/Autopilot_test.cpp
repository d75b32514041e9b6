/*
 * Checks that the autopilot drives by moving the throttle stick and leaves the car's own throttle
 * alone. One test puts a RaceAutopilot in a scene, tells it how to drive and reads the stick in
 * the next input frame; the other feeds the push from PushFor in as a gamepad event and compares
 * the reading with the throttle wanted. Both work on the shared Input state, so they begin a frame
 * before reading and reset it at the end. Forward is negative on the stick's axis, hence -1 for
 * full throttle.
 */
#include "core/Autopilot.h"
#include "RaceFixture.h"
#include "engine/input/Input.h"
#include "race/car/RaceAutopilot.h"
#include "race/car/ThrottleStick.h"

using namespace race_test;

namespace {

TEST_F(RaceTest, TheAutopilotWorksTheThrottleStickWhileTheRaceLives) {
    PlaceTrack({0, 0, 10});
    CarAcceleration& car = PlaceCar(1);
    Object& control = Object::Create("Instanciador");
    auto& pilot = control.AddComponent<RaceAutopilot>();
    Step(5);
    ASSERT_EQ(Autopilot::Current(), &pilot);

    const std::pair<const char*, float> cases[] = {{"flat-out", -1.0f}, {"careful", -1.0f}};
    for (auto [mode, stick] : cases) {
        Autopilot::Current()->Drive(mode);
        Input::BeginFrame(1.0f / 60);
        // On a straight a careful driver gives it all too.
        EXPECT_NEAR(Input::Axis("Left Stick Vertical"), stick, 0.02f) << mode;
    }
    EXPECT_EQ(car.playeracell, 0) << "it moves the stick, never the car";
    Object::DestroyNow(control);
    EXPECT_EQ(Autopilot::Current(), nullptr);
    Input::Reset();
}

TEST(RaceAutopilotPush, TheStickReadsTheWantedThrottleOrTheNearestTheScreenCanGive) {
    // Throttle wanted, the screen's throttle now, the frame's game seconds; what the stick then reads
    // forward, or where the screen's throttle ends when it is let go (below the screen's dead zone).
    const float least = -ThrottleStick::kDeadZone;
    // A throttle too small to push for has two outcomes. From 0.9 down to 0 the least push is
    // expected, while from 0.05 the stick is let go, since the screen's throttle then runs out
    // within the frame's 0.1 s. A negative wish counts as none.
    const struct {
        float wanted, now, frame, reads;
    } cases[] = {
        {1.0f, 0.0f, 0.1f, 1.0f},   {0.5f, 0.9f, 0.1f, 0.5f},  {0.137f, 0.0f, 0.1f, 0.137f},
        {0.08f, 0.3f, 0.1f, 0.08f}, {0.0f, 0.9f, 0.1f, least}, {0.03f, 0.5f, 0.1f, least},
        {0.0f, 0.05f, 0.1f, 0.0f},  {0.02f, 0.1f, 0.1f, 0.0f}, {-0.5f, 0.0f, 0.1f, 0.0f},
    };
    for (const auto& c : cases) {
        InputEvent push;
        push.kind = InputEvent::Kind::GamepadAxisMotion;
        push.axis = GamepadAxis::LeftY;
        push.value = RaceAutopilot::PushFor(c.wanted, c.now, c.frame);
        Input::Feed(push);
        Input::BeginFrame(1.0f / 60);
        const float reading = -Input::Axis("Left Stick Vertical");
        const std::string at = "wanted " + std::to_string(c.wanted) + " from " + std::to_string(c.now);
        if (c.reads >= least) {
            // Strictly above the limit, yet within 0.002 of it in the rows that expect `least`, so
            // PushFor has to land just past the dead zone's edge.
            EXPECT_GT(reading, least) << at << ": the screen must read it as a push";
            EXPECT_NEAR(reading, c.reads, 2e-3f) << at;
        } else {
            EXPECT_LE(reading, least) << at << ": the stick must be let go";
        }
    }
    Input::Reset();
}

}  // namespace

#include "RaceFixture.h"
#include "core/Autopilot.h"
#include "engine/input/Input.h"
#include "race/car/RaceAutopilot.h"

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

}  // namespace

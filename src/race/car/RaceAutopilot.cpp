#include "race/car/RaceAutopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/host/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputTable.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "race/car/CarAcceleration.h"
#include "race/car/CarefulThrottle.h"
#include "race/car/ThrottleStick.h"
#include "race/screens/Functionality_InGame.h"

namespace {

constexpr std::string_view kStick = "Left Stick Vertical";

/// The stick's dead zone: pushes up to it read as nothing, the rest is stretched to 0..1.
float StickDeadZone() {
    for (const engine::AxisBinding& axis : engine::InputAxes()) {
        if (axis.name == kStick) return axis.gamepad ? axis.deadZone : 0;
    }
    return 0;
}

}  // namespace

CarAcceleration* RaceAutopilot::PlayerCar() {
    if (car_ && car_->player) return car_.Get();
    car_ = nullptr;
    for (const auto& root : engine::World::Current().Roots()) {
        for (CarAcceleration* c : root->GetComponentsInChildren<CarAcceleration>()) {
            if (c->player) car_ = c;
        }
    }
    return car_.Get();
}

float RaceAutopilot::ThrottleFor(const std::string& mode) {
    if (mode == "flat-out") return 1;
    CarAcceleration* car = PlayerCar();
    return car ? carefully::Throttle(*car) : 0;
}

float RaceAutopilot::PushFor(float throttle, float now, float frame) {
    throttle = std::clamp(throttle, 0.0f, 1.0f);
    // The screen drives only from a reading past its own dead zone; let go, its throttle falls by the
    // frame's game time. Below that reading the stick either holds the least it reads or lets go.
    const float least = -ThrottleStick::kDeadZone + 1e-3f;
    float reading = throttle;
    if (throttle < least) {
        const float letGo = std::max(0.0f, now - frame);
        if (std::abs(letGo - throttle) <= least - throttle) return 0;
        reading = least;
    }
    // The input table reads pushes within its dead zone as nothing and stretches the rest to 0..1.
    const float dead = StickDeadZone();
    return std::min(1.0f, dead + reading * (1 - dead) + 1e-4f);
}

void RaceAutopilot::Drive(const std::string& mode) {
    const float throttle = ThrottleFor(mode);
    const Functionality_InGame* model = Functionality_InGame::Instance();
    const float now = model ? model->currentCarAccel : 0;
    engine::InputEvent push;
    push.kind = engine::InputEvent::Kind::GamepadAxisMotion;
    push.axis = engine::GamepadAxis::LeftY;
    // The stick pushed forward (up, positive) is what the input table reads as a negative throttle axis.
    push.value = PushFor(throttle, now, engine::Time::Delta());
    engine::Input::Feed(push);
}

#include "race/car/RaceAutopilot.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "race/car/CarAcceleration.h"
#include "race/car/CarefulThrottle.h"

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

void RaceAutopilot::Drive(const std::string& mode) {
    engine::InputEvent push;
    push.kind = engine::InputEvent::Kind::GamepadAxisMotion;
    push.axis = engine::GamepadAxis::LeftY;
    // The stick pushed forward (up, positive) is what the input table reads as a negative throttle axis.
    push.value = ThrottleFor(mode);
    engine::Input::Feed(push);
}

#pragma once
// The race's autopilot: scripted play drives the player's car with it. It only moves the gamepad's
// "Left Stick Vertical" forward, which the in-race screen reads as the throttle, so the car is driven
// exactly as by a player.

#include "core/Autopilot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class CarAcceleration;

/// Registered as the process's autopilot while enabled; on the race's control object.
class RaceAutopilot : public engine::Behaviour, public Autopilot {
public:
    RaceAutopilot() = default;
    RaceAutopilot(const RaceAutopilot& other) : engine::Behaviour(other), Autopilot() {}

    /// "careful": the throttle that keeps the car in its slot; "flat-out": full throttle.
    void Drive(const std::string& mode) override;
    /// The throttle `mode` asks for now, 0 to 1.
    float ThrottleFor(const std::string& mode);

    void OnEnable() override { Autopilot::Register(this); }
    void OnDisable() override { Autopilot::Unregister(this); }

private:
    /// The player's car of the scene, found again when it went.
    CarAcceleration* PlayerCar();
    engine::Ref<CarAcceleration> car_;
};

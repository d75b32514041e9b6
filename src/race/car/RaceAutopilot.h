#pragma once
// The race's autopilot: scripted play drives the player's car with it. It only moves the gamepad's
// "Left Stick Vertical" forward, which the in-race screen reads as the throttle, so the car is driven
// exactly as by a player: it pushes the stick as far as the wanted throttle needs past the stick's dead
// zone, and for a throttle the screen cannot be held at, it holds the least push the screen reads or
// lets go, whichever brings the throttle nearer.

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
    /// The stick's push forward, 0 to 1, that brings the in-race screen's throttle nearest to `throttle`
    /// (0 to 1) this frame, from the screen's throttle `now` and the frame's game seconds `frame`.
    static float PushFor(float throttle, float now, float frame);

    void OnEnable() override { Autopilot::Register(this); }
    void OnDisable() override { Autopilot::Unregister(this); }

private:
    /// The player's car of the scene, found again when it went.
    CarAcceleration* PlayerCar();
    engine::Ref<CarAcceleration> car_;
};

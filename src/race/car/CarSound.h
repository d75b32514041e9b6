#pragma once
// The slot car's sounds: its engine note, pitched and loud with the pull, and its tyres' squeal, loud
// with how fast the car turns; both silent while it is unpowered, paused while the game is stopped.
// The car's ear listens for the race in the player's car only.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
class AudioListener;
}  // namespace engine
class CarAcceleration;

/// The car's engine and tyre sounds (on the car, after `CarAcceleration`).
class CarSound : public engine::Behaviour {
public:
    engine::Ref<CarAcceleration> car;           ///< Its pull, speed and power.
    engine::Ref<engine::AudioSource> motor;     ///< Engine sound.
    engine::Ref<engine::AudioSource> peel;      ///< Tyre squeal.
    engine::Ref<engine::AudioListener> audiol;  ///< The car's ear, switched on for the player's car.
    engine::Quat oldrotation{0, 0, 0, 0};       ///< Local rotation at the last powered frame (squeal).

    void OnStart() override;
    void OnFrame() override;

private:
    void Tune();
};

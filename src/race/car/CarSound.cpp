/*
 * Silences both sources each frame and lets Tune raise them again only for a started, powered car.
 * The sources keep playing at zero volume meanwhile, and pause only when game time stands still.
 */
#include "race/car/CarSound.h"

#include <cmath>

#include "core/GlobalInfo.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"
#include "race/car/CarAcceleration.h"

namespace {

/// Angle between two rotations, degrees (180 against an empty rotation).
float AngleBetween(engine::Quat a, engine::Quat b) {
    // A quaternion and its negative are the same turn, hence the absolute value; the cap keeps
    // rounding from pushing acos out of its domain.
    const float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return 2 * std::acos(d) * engine::kRadToDeg;
}

}  // namespace

void CarSound::OnStart() {
    if (engine::AudioListener* ear = audiol.Get()) ear->SetEnabled(car->player);
    if (motor) motor->SetVolume(0);
    if (peel) peel->SetVolume(0);
}

void CarSound::OnFrame() {
    if (motor) motor->SetVolume(0);
    if (peel) peel->SetVolume(0);
    if (car->active && car->energized) Tune();
    for (auto* source : {motor.Get(), peel.Get()}) {
        if (!source) continue;
        if (engine::Time::Scale() <= 0) {
            source->Pause();
        } else if (!source->IsPlaying()) {
            source->Play();
        }
    }
}

void CarSound::Tune() {
    const float speed = car->velocity;
    const engine::Quat now = Object().LocalRotation();
    if (peel) {
        // A thirtieth of full volume for each degree turned since the last frame.
        peel->SetVolume(AngleBetween(oldrotation, now) / 30 * GlobalInfo::volumefx);
        // Below speed 16 the pitch stays as last set; at 30 it is 2.
        if (speed / 20 > 0.8f) peel->SetPitch(speed / 15);
    }
    // Stored only after the skid volume has compared it with the new rotation.
    oldrotation = now;
    if (motor) {
        // A motore of 1000 gives pull 0.5: pitch 1.3, and a volume of 0.42 for the player or 0.336
        // for a computer car, before the effects volume.
        const float pull = car->motore / 2000;
        motor->SetPitch(pull + 0.8f);
        motor->SetVolume((car->player ? 1.0f : 0.8f) * (pull - 0.08f) * GlobalInfo::volumefx);
    }
}

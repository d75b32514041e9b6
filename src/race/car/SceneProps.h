#pragma once
// Two small behaviours that scenes and car templates put on their props: a spinner and a timed
// remover.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Turns its object about its own axes every physics step (`Rotaciona`).
class Rotaciona : public engine::Behaviour {
public:
    engine::Vec3 velocidade{0, 0, 0};  ///< Euler angles turned per physics step, degrees.

    void OnPhysicsStep() override;
};

/// Removes its object once its time has run out (`TimeDestroy`).
class TimeDestroy : public engine::Behaviour {
public:
    float TimeToDestroy = 0;  ///< Game seconds left; the object goes when this drops below 0.

    void OnFrame() override;
};

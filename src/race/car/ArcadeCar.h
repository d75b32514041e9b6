#pragma once
// A free-driving test car: no slot and no guide, just its rigid body pushed forward and turned by the
// "Vertical" and "Horizontal" input axes.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RigidBody;
}

/// The free-driving test car (`ArcadeCar`).
class ArcadeCar : public engine::Behaviour {
public:
    float forca = 100;   ///< Force along the body's forward at full "Vertical", mass·units/s².
    float torque = 100;  ///< Torque about the world up axis at full "Horizontal", mass·units²/s².

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    engine::Ref<engine::RigidBody> body_;  ///< The body on this object; none: nothing moves.
};

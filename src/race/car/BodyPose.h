#pragma once
// Where a car's parts stand within a physics step. The objects show the drawn pose, which lags behind
// the steps of a frame; bodies know where the last step left them. The rules read and move the
// simulated pose, so that a step never sees, or puts back, a pose from an earlier one.

#include "engine/math/Math.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace carphysics {

inline engine::RigidBody* BodyOn(const engine::Object& o) {
    return o.GetComponent<engine::RigidBody>();
}

/// The body's position after the last step, or the object's own where it has none.
inline engine::Vec3 SimPosition(const engine::Object& o) {
    const engine::RigidBody* b = BodyOn(o);
    return b && b->IsActiveAndEnabled() ? b->Position() : o.Position();
}
inline engine::Quat SimRotation(const engine::Object& o) {
    const engine::RigidBody* b = BodyOn(o);
    return b && b->IsActiveAndEnabled() ? b->Rotation() : o.Rotation();
}
inline engine::Vec3 SimForward(const engine::Object& o) {
    return SimRotation(o) * engine::kForward;
}

/// Puts the object, and with it its body, at a pose.
inline void Place(engine::Object& o, engine::Vec3 position, engine::Quat rotation) {
    o.SetPositionAndRotation(position, rotation);
}

/// Turns the object to face a world point from where its body stands (no turn when it is there).
inline void Face(engine::Object& o, engine::Vec3 point) {
    const engine::Vec3 from = SimPosition(o);
    const engine::Vec3 d = point - from;
    if (glm::dot(d, d) < 1e-10f) return;
    Place(o, from, engine::LookRotation(glm::normalize(d), engine::kUp));
}

}  // namespace carphysics

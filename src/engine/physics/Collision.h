#pragma once
// What a contact event tells its receivers. Pointers in it are valid during the call only.

#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Collider;
class RigidBody;

/// One point where two colliders touch.
struct ContactPoint {
    Vec3 point{0};         ///< World, halfway between the two surfaces.
    Vec3 normal{0, 1, 0};  ///< Unit, from the other collider towards the receiver's.
    float separation = 0;  ///< World units; negative while they overlap.
};

/// A contact between the receiver's collider and another, seen from the receiver's side.
struct Collision {
    Collider* collider = nullptr;      ///< The other collider.
    RigidBody* rigidBody = nullptr;    ///< The other collider's body; nullptr when it is static.
    Collider* thisCollider = nullptr;  ///< The receiver's collider that touches it.
    /// Units/s: how fast the other moved relative to the receiver as the step began; zero on exit.
    Vec3 relativeVelocity{0};
    Vec3 impulse{0};  ///< Units·mass/s the solver pushed the receiver with in the step; zero on exit.
    std::vector<ContactPoint> contacts;  ///< Empty on exit.
};

}  // namespace engine

#pragma once
// Internal to the physics module: the bodies, colliders and joints that are enabled, in the order
// they were enabled. It outlives any world, so components may come and go while none runs.

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class ConfigurableJoint;
class RigidBody;
class WheelCollider;

namespace detail {

class PhysicsWorld;

struct PhysicsRegistry {
    std::vector<RigidBody*> bodies;
    std::vector<Collider*> colliders;
    std::vector<ConfigurableJoint*> joints;
    std::vector<WheelCollider*> wheels;  ///< Not in the Bullet world: they push their bodies.
    uint64_t version = 0;                ///< Bumps whenever one comes or goes.
    uint64_t nextSerial = 1;
    PhysicsWorld* world = nullptr;

    bool Empty() const { return bodies.empty() && colliders.empty() && joints.empty(); }
    /// Never destroyed: components may unregister while statics are torn down at exit.
    static PhysicsRegistry& Get();
};

}  // namespace detail
}  // namespace engine

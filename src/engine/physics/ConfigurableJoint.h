#pragma once
// A joint between the body on its object and another body, or the world. The joint's frame sits at
// `anchor` with its x along `axis` and its y along `secondaryAxis` (both in the object's local frame);
// each of its three linear and three angular axes is locked, limited or free. The pose of the two
// bodies when the joint is made is its rest pose: angular limits count from there.
//
// Every field may change at run time; the world applies changes at the next step. Changing a motion
// or a limit keeps the joint; changing the axes or the connected body makes it anew from the current
// poses.

#include <array>

#include "engine/math/Math.h"
#include "engine/physics/detail/RecordSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class RigidBody;
namespace detail {
struct JointRecord;
class PhysicsWorld;
}  // namespace detail

enum class JointMotion { Locked, Limited, Free };

/// One axis of a joint. Linear limits are in world units, angular ones in degrees; the angular y
/// axis stays within -90 to 90.
struct JointAxis {
    JointMotion motion = JointMotion::Free;
    float lower = 0;
    float upper = 0;
};

class ConfigurableJoint final : public Component {
public:
    /// The other body; none ties the body to the world.
    Ref<RigidBody> connectedBody;
    Vec3 anchor{0};  ///< In the object's local frame, unscaled units.
    /// In the connected body's local frame, or the world when there is none.
    Vec3 connectedAnchor{0};
    /// When the joint is made, put `connectedAnchor` where `anchor` is then.
    bool autoConfigureConnectedAnchor = true;
    Vec3 axis{1, 0, 0};                ///< The joint's x, local; need not be unit length.
    Vec3 secondaryAxis{0, 1, 0};       ///< The joint's y, local; made square to `axis`.
    std::array<JointAxis, 3> linear;   ///< Along the joint's x, y, z.
    std::array<JointAxis, 3> angular;  ///< About the joint's x, y, z.
    bool enableCollision = false;      ///< Whether the two bodies still collide with each other.

    ConfigurableJoint() = default;
    ConfigurableJoint(const ConfigurableJoint& other) = default;
    ~ConfigurableJoint() override;

    /// Whether the joint acts: it needs an active body on its object, and the connected one if set.
    bool Active() const;
    /// Force and torque the joint put on this body in the last step, world, mass·units/s².
    Vec3 AppliedForce() const;
    Vec3 AppliedTorque() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;
    detail::RecordSlot<detail::JointRecord> record_;
};

}  // namespace engine

#pragma once
// A body moved by the physics world: forces, gravity, contacts and joints. Its colliders are those on
// its object and below it. Settings are plain fields, read at every step, so game code may change
// drag or mass each step.
//
// Two poses: Position() and Rotation() are where the last step left the body; the object's transform
// shows the drawn pose, between the last two steps when `interpolate` is set. Moving the object from
// code teleports the body there (its velocity stays).

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/physics/detail/RecordSlot.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct BodyRecord;
class PhysicsWorld;
}  // namespace detail

/// How AddForce and its relatives treat their vector.
enum class ForceMode {
    Force,           ///< Mass·units/s², applied over the next step.
    Acceleration,    ///< Units/s² over the next step, whatever the mass.
    Impulse,         ///< Mass·units/s, applied at once.
    VelocityChange,  ///< Units/s, applied at once, whatever the mass.
};

/// World axes a body may not move along or turn about; combine with |.
enum class Freeze : uint32_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = 7,
    Rotation = 56,
    All = 63,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
    return Freeze(uint32_t(a) | uint32_t(b));
}
constexpr bool IsFrozen(Freeze set, Freeze axis) {
    return (uint32_t(set) & uint32_t(axis)) != 0;
}

class RigidBody final : public Component {
public:
    float mass = 1;             ///< More than 0.
    float drag = 0;             ///< Per second: each step multiplies the velocity by 1 - drag·dt.
    float angularDrag = 0.05f;  ///< Per second, likewise for the turn rate.
    Vec3 centerOfMass{0};       ///< In the object's local frame, unscaled units.
    bool useGravity = true;     ///< Whether the world's gravity pulls it.
    /// Moved only by MovePosition, MoveRotation or its object's transform; pushes dynamic bodies, is
    /// pushed by nothing. May be switched at any time.
    bool isKinematic = false;
    bool interpolate = true;  ///< Draw between the last two steps; otherwise at the last step.
    /// Sweeps fast motion against other shapes, so a quick body does not pass through thin ones.
    bool continuousCollision = false;
    Freeze freeze = Freeze::None;  ///< Axes it keeps still on, whatever pushes it.

    RigidBody() = default;
    /// Copies the settings; the copy starts at rest.
    RigidBody(const RigidBody& other) = default;
    ~RigidBody() override;

    /// Pose of the object's frame after the last step, or where code has put the object since.
    Vec3 Position() const;
    Quat Rotation() const;
    /// World position of the centre of mass after the last step.
    Vec3 WorldCenterOfMass() const;

    /// Velocity of the centre of mass, units/s, world.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians/s about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 radiansPerSecond);
    /// Velocity of the body's material at a world point, units/s.
    Vec3 PointVelocity(Vec3 worldPoint) const;
    /// The mass a push at a world point along a direction meets, turning included (the body's mass at
    /// its centre of mass); infinite for a kinematic body.
    float EffectiveMass(Vec3 worldPoint, Vec3 direction) const;

    /// A push through the centre of mass, world axes.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// As AddForce, in the body's own axes as of the last step.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// A push at a world point; off the centre of mass it also turns the body.
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    /// A turn about world axes (torque; Acceleration and VelocityChange are in radians).
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// As AddTorque, about the body's own axes.
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// Kinematic bodies: moves there in the next step, pushing what is in the way. A dynamic body is
    /// put there at the next step.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;
    detail::RecordSlot<detail::BodyRecord> record_;
};

}  // namespace engine

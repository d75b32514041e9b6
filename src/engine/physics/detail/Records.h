#pragma once
// Internal to the physics module: what the world keeps for each body, collider and joint. Each
// component owns its record, so its Bullet objects live exactly as long as it does; the world adds
// them to the simulation and takes them out again.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RigidBody.h"

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btGeneric6DofSpring2Constraint;
class btRigidBody;
class btTriangleMesh;
struct btJointFeedback;

namespace engine::detail {

struct BodyRecord;
struct ColliderRecord;

/// A position and rotation without scale.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    bool operator==(const Pose&) const = default;
    Vec3 Apply(Vec3 local) const { return position + rotation * local; }
    Pose Then(const Pose& local) const { return {Apply(local.position), rotation * local.rotation}; }
};

/// What the broadphase, the contact report and the queries learn from a Bullet collision object.
struct CollisionTag {
    BodyRecord* body = nullptr;          ///< A body's compound, or the body a trigger rides on.
    ColliderRecord* collider = nullptr;  ///< A collider with an object of its own; nullptr for a compound.
    uint32_t layers = 0;                 ///< Bit per layer of the colliders inside.
    uint32_t meets = 0;                  ///< Layers that some collider inside collides with.
    bool Dynamic() const;
    bool Trigger() const;
};

struct BodyRecord {
    BodyRecord();
    ~BodyRecord();

    RigidBody* owner = nullptr;  ///< Set when it is enabled.
    uint64_t serial = 0;         ///< Order of enabling; orders everything the world does.
    bool registered = false;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    CollisionTag tag;
    bool inWorld = false;
    bool partsDirty = true;  ///< The compound must be built again.
    bool readd = false;      ///< Its broadphase pairs must be found again (mobility or layers changed).

    // Settings as last applied.
    float mass = 0;
    Vec3 centerOfMass{0};
    bool kinematic = false;
    Vec3 gravity{0};
    Freeze freeze = Freeze::None;
    bool continuous = false;

    // Poses of the object's frame.
    Pose previous, current;
    Pose written;               ///< Last pose put on the object, or read from it.
    uint64_t knownVersion = 0;  ///< The object's pose version after that.

    // At the start of the last step: what contacts that began in it report as the impact.
    Vec3 velocityBefore{0}, spinBefore{0};

    // Gathered since the last step, world axes.
    Vec3 force{0}, torque{0}, acceleration{0}, angularAcceleration{0};
    std::optional<Vec3> movePosition;
    std::optional<Quat> moveRotation;

    /// Puts the body at a pose of the object's frame at once, with no motion in between.
    void Teleport(const Pose& pose);
    /// The object frame's pose from the Bullet body.
    Pose ReadPose() const;
};

struct ColliderRecord {
    ColliderRecord();
    ~ColliderRecord();

    /// Part of its body's compound, or alone with a collision object of its own.
    enum class Role { None, Part, Alone };
    Collider* owner = nullptr;  ///< Set when it is enabled.
    uint64_t serial = 0;
    bool registered = false;
    Role role = Role::None;
    BodyRecord* body = nullptr;  ///< The body it moves with.
    ShapeDesc desc;              ///< Shape as built.
    Vec3 scale{0};
    bool hull = false;   ///< A mesh built as its convex hull.
    bool built = false;  ///< A shape was tried for `desc`; it may have given none.
    bool trigger = false;
    int layer = 0;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  ///< Static colliders and triggers.
    CollisionTag tag;
    Pose local;                    ///< In its body's frame, centre applied.
    int childIndex = -1;           ///< In the body's compound.
    uint64_t knownVersion = 0;     ///< Static: the object's pose version last applied.
    uint64_t resolvedVersion = 0;  ///< Static: the pose version when its body was last looked for.
    PhysicsMaterial material;
};

struct JointRecord {
    JointRecord();
    ~JointRecord();

    uint64_t serial = 0;
    bool registered = false;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    std::unique_ptr<btJointFeedback> feedback;
    BodyRecord* a = nullptr;
    BodyRecord* b = nullptr;  ///< nullptr: the world.
    // As built.
    Vec3 axis{0}, secondaryAxis{0};
    Vec3 anchor{0}, connectedAnchor{0};
    Vec3 comA{0}, comB{0};
    Quat restB{1, 0, 0, 0};  ///< The joint's rotation in the connected frame, captured when built.
    bool enableCollision = false;
    std::array<JointAxis, 6> axes;
};

/// Builds `r.shape` for a desc at a scale; false, with no shape, when the desc describes none.
bool BuildShape(ColliderRecord& r, const ShapeDesc& desc, Vec3 scale, bool hull);

/// Mass as the simulation may use it.
float SafeMass(float mass);
/// Bullet's factors for frozen axes: 0 where frozen, 1 elsewhere.
Vec3 LinearFactor(Freeze freeze);
Vec3 AngularFactor(Freeze freeze);

}  // namespace engine::detail

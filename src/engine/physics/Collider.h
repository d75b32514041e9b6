#pragma once
// Colliders give an object a shape for contacts and ray casts. A collider on an object with a
// RigidBody, or below one, moves with that body; several of them form one compound. A collider with
// no body above it is static (it may still be moved by code, and the world follows).
//
// Shape fields and `isTrigger` can change at any time: the world picks changes up at the next step.

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/physics/detail/RecordSlot.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;
namespace detail {
struct ColliderRecord;
class PhysicsWorld;
}  // namespace detail

/// How a surface grips and bounces. Where two meet, each value is the average of the two.
struct PhysicsMaterial {
    float friction = 0.6f;  ///< 0 (ice) and up; 1 is rubber on concrete.
    float bounciness = 0;   ///< 0 (no bounce) to 1 (elastic).
};

/// The geometry of a collider in its object's local, unscaled units; the object's scale applies on top.
struct ShapeDesc {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vec3 size{1};         ///< Box: edge lengths.
    float radius = 0.5f;  ///< Sphere and capsule.
    float height = 2;     ///< Capsule: end to end, caps included.
    int axis = 1;         ///< Capsule: 0 x, 1 y, 2 z.
    MeshPtr mesh;         ///< Mesh: its triangles (or their hull when convex).
    uint64_t meshVersion = 0;
    bool convex = false;  ///< Mesh: use the convex hull of its vertices.
    bool operator==(const ShapeDesc&) const = default;
};

class Collider : public Component {
public:
    Vec3 center{0};          ///< Offset of the shape in the object's local (scaled) units.
    bool isTrigger = false;  ///< Reports overlaps as trigger events and pushes nothing.
    PhysicsMaterial material;

    Collider() = default;
    Collider(const Collider& other) = default;
    ~Collider() override;

    /// The body this collider moves with: the nearest active one on its object or above; nullptr when static.
    RigidBody* AttachedRigidBody() const;
    /// The shape as it stands now.
    virtual ShapeDesc Shape() const = 0;
    /// Whether Shape() equals `shape`, told without building a new one.
    virtual bool ShapeIs(const ShapeDesc& shape) const { return Shape() == shape; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;
    detail::RecordSlot<detail::ColliderRecord> record_;
};

}  // namespace engine

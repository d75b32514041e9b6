#pragma once
// The collider shapes: box, sphere, capsule and triangle mesh.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vec3 size{1};  ///< Edge lengths in local units.

    ShapeDesc Shape() const override { return {.kind = ShapeDesc::Kind::Box, .size = size}; }
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;  ///< Local units; the largest axis of the object's scale applies.

    ShapeDesc Shape() const override { return {.kind = ShapeDesc::Kind::Sphere, .radius = radius}; }
};

/// A cylinder with rounded ends along one local axis.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;  ///< Local units.
    float height = 2;     ///< End to end, caps included; never less than twice the radius.
    int direction = 1;    ///< The long axis: 0 x, 1 y, 2 z.

    ShapeDesc Shape() const override {
        return {.kind = ShapeDesc::Kind::Capsule, .radius = radius, .height = height, .axis = direction};
    }
};

/// The triangles of a mesh (counter-clockwise seen from the front). Ray casts hit front faces only.
/// A moving body cannot carry a hollow mesh: on a body the mesh's convex hull is used, as with `convex`.
class MeshCollider final : public Collider {
public:
    MeshPtr mesh;
    bool convex = false;  ///< Use the convex hull of the vertices.

    ShapeDesc Shape() const override {
        return {.kind = ShapeDesc::Kind::Mesh,
                .mesh = mesh,
                .meshVersion = mesh ? mesh->Version() : 0,
                .convex = convex};
    }
    bool ShapeIs(const ShapeDesc& s) const override {
        // Field by field: building a ShapeDesc would copy the mesh's shared pointer.
        const ShapeDesc plain;
        return s.kind == ShapeDesc::Kind::Mesh && s.mesh == mesh &&
               s.meshVersion == (mesh ? mesh->Version() : 0) && s.convex == convex && s.size == plain.size &&
               s.radius == plain.radius && s.height == plain.height && s.axis == plain.axis;
    }
};

}  // namespace engine

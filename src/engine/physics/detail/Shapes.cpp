// Bullet shapes for the collider descriptions. Scale is baked into the dimensions, so no shape carries a
// scaling of its own and a scale change simply builds the shape again.

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Records.h"

namespace engine::detail {
namespace {

constexpr float kSmallest = 1e-4f;  ///< World units; shapes never get thinner than this.
constexpr float kHullMargin = 0.01f;

float MaxOf(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

std::unique_ptr<btCollisionShape> Capsule(const ShapeDesc& desc, Vec3 scale) {
    const int axis = std::clamp(desc.axis, 0, 2);
    // The wider of the two cross scales sets the radius, as a capsule must stay round. Along y
    // with radius 0.5, height 2 and scale (1, 3, 2), the radius is 1 and the length 6 - 2 = 4. A
    // height too short for its caps gives length 0, a ball.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = std::max(desc.radius * across, kSmallest);
    const float length = std::max(desc.height * scale[axis] - 2 * radius, 0.0f);  // between the caps' centres
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, length);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, length);
        default:
            return std::make_unique<btCapsuleShape>(radius, length);
    }
}

std::unique_ptr<btCollisionShape> Hull(const Mesh& mesh, Vec3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds, so recalcLocalAabb must run once the points are in.
    for (const Vertex& v : mesh.vertices) hull->addPoint(ToBt(v.position * scale), false);
    hull->optimizeConvexHull();
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    return hull;
}

std::unique_ptr<btCollisionShape> Triangles(ColliderRecord& r, const Mesh& mesh, Vec3 scale) {
    auto triangles = std::make_unique<btTriangleMesh>(true, false);
    // Passing false keeps duplicate vertices, so each keeps its index from the mesh, which the
    // triangles below rely on.
    for (const Vertex& v : mesh.vertices) triangles->findOrAddVertex(ToBt(v.position * scale), false);
    // Our front faces wind counter-clockwise in a left-handed frame, which is clockwise to Bullet;
    // a mirroring scale turns them once more.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    const auto count = static_cast<uint32_t>(mesh.vertices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        // A triangle naming a missing vertex is skipped, and the loop bound drops an incomplete
        // last one.
        if (a >= count || b >= count || c >= count) continue;
        if (mirrored) {
            triangles->addTriangleIndices(int(a), int(b), int(c));
        } else {
            triangles->addTriangleIndices(int(a), int(c), int(b));
        }
    }
    if (triangles->getNumTriangles() == 0) return nullptr;
    // The shape only refers to the triangle data, so the record must keep it alive. Passing true
    // asks for the quantized tree that the wheels' rays walk.
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    r.triangles = std::move(triangles);
    return shape;
}

}  // namespace

bool BuildShape(ColliderRecord& r, const ShapeDesc& desc, Vec3 scale, bool hull) {
    // The shape goes before the triangles it reads. Both are freed even if nothing replaces them,
    // so no compound or collision object may still use the old shape.
    r.shape.reset();
    r.triangles.reset();
    // Sign is dropped and zero raised to the smallest size, so a flattened object still gets a
    // shape with some thickness.
    const Vec3 size = glm::max(glm::abs(scale), Vec3(kSmallest));
    switch (desc.kind) {
        case ShapeDesc::Kind::Box:
            // Bullet takes half extents: size 2 at scale 3 gives 3.
            r.shape = std::make_unique<btBoxShape>(
                ToBt(glm::max(glm::abs(desc.size) * size * 0.5f, Vec3(kSmallest))));
            break;
        case ShapeDesc::Kind::Sphere:
            r.shape = std::make_unique<btSphereShape>(std::max(desc.radius * MaxOf(size), kSmallest));
            break;
        case ShapeDesc::Kind::Capsule:
            r.shape = Capsule(desc, size);
            break;
        case ShapeDesc::Kind::Mesh: {
            if (!desc.mesh || desc.mesh->vertices.empty()) break;
            // Only a mesh gets its signs back, since mirroring changes its geometry and winding;
            // the other shapes are symmetric.
            const Vec3 signedScale =
                size * Vec3(scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1);
            r.shape = hull ? Hull(*desc.mesh, signedScale) : Triangles(r, *desc.mesh, signedScale);
            break;
        }
    }
    if (!r.shape) return false;
    // The shape points back at its record, which must stay at this address while the shape lives.
    r.shape->setUserPointer(&r);
    return true;
}

}  // namespace engine::detail

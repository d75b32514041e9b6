#pragma once
// Triangle meshes on the CPU side. The renderer uploads a mesh when it first draws it and again
// whenever its version changes.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/ContentVersion.h"

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};  ///< Multiplies the material colour.
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    /// From `p` to the nearest point of the box; 0 inside it.
    float DistanceTo(Vec3 p) const { return glm::length(glm::max(glm::max(min - p, p - max), Vec3(0))); }
};

class Mesh {
public:
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  ///< Three a triangle, counter-clockwise seen from the front.
    bool drawOnly = false;          ///< Read by the renderer alone, which frees both arrays once uploaded.

    /// Call after changing vertices or indices: bounds are recomputed and the GPU copy is redone.
    void Changed();
    /// Unique among all meshes, and new with each change: a GPU copy kept for a mesh since freed
    /// never passes for one of a new mesh made at its address.
    uint64_t Version() const { return version_; }
    const Bounds& GetBounds() const { return bounds_; }
    size_t TriangleCount() const { return indices.size() / 3; }

    /// Appends another mesh, transformed by `m` (normals by its rotation part).
    void Append(const Mesh& other, const Mat4& m = Mat4(1));
    /// Sets smooth normals from the triangles.
    void ComputeNormals();

private:
    uint64_t version_ = NextVersion();
    Bounds bounds_;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine

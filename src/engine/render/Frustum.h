#pragma once
// The view volume of a camera as six planes, for skipping what it cannot see.

#include <array>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

/// The box that holds `local` after the transform `m`.
inline Bounds TransformBounds(const Bounds& local, const Mat4& m) {
    const Vec3 center = Vec3(m * Vec4(local.Center(), 1));
    const Vec3 half = local.Size() * 0.5f;
    Vec3 extent(0);
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(m[axis])) * half[axis];
    return {center - extent, center + extent};
}

class Frustum {
public:
    /// From a view-projection matrix with clip depth -1 to 1.
    explicit Frustum(const Mat4& viewProj) {
        const Mat4 t = glm::transpose(viewProj);
        planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    }

    /// False only when the box lies wholly outside one plane.
    bool Overlaps(const Bounds& b) const {
        for (const Vec4& p : planes_) {
            // The box corner furthest along the plane's normal.
            const Vec3 corner(p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y,
                              p.z >= 0 ? b.max.z : b.min.z);
            if (glm::dot(Vec3(p), corner) + p.w < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace engine

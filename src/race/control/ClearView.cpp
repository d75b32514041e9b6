#include "race/control/ClearView.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace {

using engine::Vec3;

/// Ends of a way a share this small from either end touch nothing: the camera's own spot, the car.
constexpr float kEnds = 1e-4f;
/// Units a renderer's box grows by for the quick test, so a flat mesh's box has a thickness.
constexpr float kBoxPadding = 1e-3f;

/// Whether the way `from` + t `d` crosses the box for some t in [t0, t1]; narrows them to where it does.
bool CrossesBox(Vec3 from, Vec3 d, const engine::Bounds& box, float& t0, float& t1) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < 1e-9f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - from[axis]) / d[axis], far = (box.max[axis] - from[axis]) / d[axis];
        if (near > far) std::swap(near, far);
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1) return false;
    }
    return true;
}

/// Where the way `from` + t `d` crosses the triangle (either face), as t; none when it misses.
std::optional<float> CrossesTriangle(Vec3 from, Vec3 d, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 p = glm::cross(d, ac);
    const float det = glm::dot(ab, p);
    if (std::abs(det) < 1e-12f) return std::nullopt;
    const float inv = 1 / det;
    const Vec3 s = from - a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = glm::cross(s, ab);
    const float v = glm::dot(d, q) * inv;
    if (v < 0 || u + v > 1) return std::nullopt;
    return glm::dot(ac, q) * inv;
}

}  // namespace

std::optional<float> ClearView::FirstHit(Vec3 from, Vec3 to, uint32_t layers) {
    std::optional<float> first;
    for (const engine::MeshRenderer* renderer : engine::MeshRenderer::AllActive()) {
        const engine::Mesh* mesh = renderer->mesh.get();
        const engine::Object& object = renderer->Object();
        if (!renderer->isStatic || !mesh || !(layers & (1u << object.Layer()))) continue;
        // The share of the way is the same in the renderer's own frame.
        const Vec3 a = object.InverseTransformPoint(from), d = object.InverseTransformPoint(to) - a;
        // The box only passes over renderers the way misses; a face on the box's own side (a flat deck,
        // a slab's underside) is where the way leaves it, so the box's padded and its span not trusted.
        float limit = first.value_or(1 - kEnds), t0 = kEnds, t1 = limit;
        engine::Bounds box = mesh->GetBounds();
        box.min -= Vec3(kBoxPadding);
        box.max += Vec3(kBoxPadding);
        if (!CrossesBox(a, d, box, t0, t1)) continue;
        const std::vector<engine::Vertex>& v = mesh->vertices;
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            const auto t =
                CrossesTriangle(a, d, v[mesh->indices[i]].position, v[mesh->indices[i + 1]].position,
                                v[mesh->indices[i + 2]].position);
            if (t && *t > kEnds && *t < limit) first = limit = *t;
        }
    }
    return first;
}

Vec3 ClearView::Place(Vec3 spot, Vec3 target, float dt) {
    auto clearAt = [&](float lift) { return !FirstHit(spot + engine::kUp * lift, target, layers); };
    // Coming down smoothly while the view stays clear, else staying, else the lowest clear height.
    const float lower = std::max(0.0f, lift_ - kSinkRate * dt);
    if (lift_ > 0 && clearAt(lower)) {
        lift_ = lower;
        return spot + engine::kUp * lift_;
    }
    if (clearAt(lift_)) return spot + engine::kUp * lift_;
    for (float lift : kLifts) {
        if (lift != lift_ && clearAt(lift)) {
            lift_ = lift;
            return spot + engine::kUp * lift_;
        }
    }
    // No height sees past it (a road overhead): in along the line of sight from the highest try, to
    // stand short of the obstacle nearest the car.
    lift_ = kLifts[std::size(kLifts) - 1];
    const Vec3 from = spot + engine::kUp * lift_, way = from - target;
    const float length = glm::length(way);
    const float reach = FirstHit(target, from, layers).value_or(1) * length;
    return target + way * (std::max(reach - kShortOfObstacle, reach * 0.5f) / std::max(length, 1e-6f));
}

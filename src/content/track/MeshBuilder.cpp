#include "content/track/MeshBuilder.h"

namespace content {

using engine::Vec3;

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, engine::Color color) {
    // The renderer's fronts wind the other way from glm's right-handed cross product.
    if (glm::dot(glm::cross(b - a, c - a), normal) > 0) std::swap(b, d);
    const auto base = static_cast<uint32_t>(mesh_.vertices.size());
    const Vec3 n = glm::normalize(normal);
    for (Vec3 p : {a, b, c, d}) mesh_.vertices.push_back({p, n, {p.x, p.z}, color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh_.indices.push_back(base + i);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, engine::Color color, Vec3 outward) {
    Vec3 n = glm::cross(c - a, d - b);
    if (glm::length(n) < 1e-9f) return;
    n = glm::normalize(n);
    if (glm::dot(n, outward) < 0) n = -n;
    Quad(a, b, c, d, n, color);
}

void MeshBuilder::Box(const engine::Mat4& m, Vec3 size, engine::Color color, bool back) {
    const Vec3 h = size * 0.5f;
    auto at = [&](float x, float y, float z) { return Vec3(m * engine::Vec4(x * h.x, y * h.y, z * h.z, 1)); };
    const engine::Mat3 r(m);
    auto dir = [&](Vec3 v) { return glm::normalize(r * v); };
    Quad(at(-1, 1, -1), at(1, 1, -1), at(1, 1, 1), at(-1, 1, 1), dir({0, 1, 0}), color);
    Quad(at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1), at(-1, -1, 1), dir({0, -1, 0}), color);
    Quad(at(1, -1, -1), at(1, 1, -1), at(1, 1, 1), at(1, -1, 1), dir({1, 0, 0}), color);
    Quad(at(-1, -1, -1), at(-1, 1, -1), at(-1, 1, 1), at(-1, -1, 1), dir({-1, 0, 0}), color);
    Quad(at(-1, -1, 1), at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1), dir({0, 0, 1}), color);
    if (back) Quad(at(-1, -1, -1), at(1, -1, -1), at(1, 1, -1), at(-1, 1, -1), dir({0, 0, -1}), color);
}

}  // namespace content

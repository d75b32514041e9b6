/*
 * Appends quads and boxes to a mesh the caller owns; each face ends in Add, which settles the
 * winding and writes four new vertices and two triangles. The Quad forms differ only in where the
 * normal and texture coordinates come from. Nothing here calls the mesh's Changed, so callers do
 * that once they finish adding.
 */
#include "content/track/MeshBuilder.h"

namespace content {

using engine::Vec3;

void MeshBuilder::Add(std::array<Vec3, 4> p, std::array<engine::Vec2, 4> uv, Vec3 normal,
                      engine::Color color) {
    // The renderer's fronts wind the other way from glm's right-handed cross product.
    if (glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), normal) > 0) {
        // Corners 0, 1, 2, 3 become 0, 3, 2, 1: the same outline run backwards, so the texture
        // coordinates must swap alike.
        std::swap(p[1], p[3]);
        std::swap(uv[1], uv[3]);
    }
    // Taken before the vertices go in: with 8 already there, the indices are 8, 9, 10 and 8, 10,
    // 11.
    const auto base = static_cast<uint32_t>(mesh_.vertices.size());
    const Vec3 n = glm::normalize(normal);
    for (int i = 0; i < 4; ++i) mesh_.vertices.push_back({p[i], n, uv[i], color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh_.indices.push_back(base + i);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, engine::Color color) {
    Add({a, b, c, d}, {engine::Vec2{a.x, a.z}, {b.x, b.z}, {c.x, c.z}, {d.x, d.z}}, normal, color);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, engine::Color color, Vec3 outward) {
    // The diagonals still give a normal when two neighbouring corners meet and the quad narrows to
    // a triangle; with no area it is dropped, as normalizing zero would give NaNs.
    Vec3 n = glm::cross(c - a, d - b);
    if (glm::length(n) < 1e-9f) return;
    n = glm::normalize(n);
    if (glm::dot(n, outward) < 0) n = -n;
    Quad(a, b, c, d, n, color);
}

void MeshBuilder::Quad(const std::array<Vec3, 4>& p, const std::array<engine::Vec2, 4>& uvs, Vec3 outward,
                       engine::Color color) {
    Vec3 n = glm::cross(p[2] - p[0], p[3] - p[1]);
    if (glm::length(n) < 1e-9f) return;
    n = glm::normalize(n);
    if (glm::dot(n, outward) < 0) n = -n;
    Add(p, uvs, n, color);
}

void MeshBuilder::Box(const engine::Mat4& m, Vec3 size, engine::Color color, bool back) {
    const Vec3 h = size * 0.5f;
    auto at = [&](float x, float y, float z) { return Vec3(m * engine::Vec4(x * h.x, y * h.y, z * h.z, 1)); };
    const engine::Mat3 r(m);
    // Turning normals by the plain matrix holds only while the axes of `m` stay at right angles.
    auto dir = [&](Vec3 v) { return glm::normalize(r * v); };
    Quad(at(-1, 1, -1), at(1, 1, -1), at(1, 1, 1), at(-1, 1, 1), dir({0, 1, 0}), color);
    Quad(at(-1, -1, -1), at(1, -1, -1), at(1, -1, 1), at(-1, -1, 1), dir({0, -1, 0}), color);
    Quad(at(1, -1, -1), at(1, 1, -1), at(1, 1, 1), at(1, -1, 1), dir({1, 0, 0}), color);
    Quad(at(-1, -1, -1), at(-1, 1, -1), at(-1, 1, 1), at(-1, -1, 1), dir({-1, 0, 0}), color);
    Quad(at(-1, -1, 1), at(1, -1, 1), at(1, 1, 1), at(-1, 1, 1), dir({0, 0, 1}), color);
    if (back) Quad(at(-1, -1, -1), at(1, -1, -1), at(1, 1, -1), at(-1, 1, -1), dir({0, 0, -1}), color);
}

}  // namespace content

/*
 * Appends low-polygon solids to the mesh given at construction, leaving what it already holds in
 * place. Columns and blobs are worked out corner by corner and go through Triangle, which settles
 * the winding; blocks, boxes and panes go through a MeshBuilder on the same mesh. Nothing here
 * calls Changed on the mesh, so whoever fills it does that after the last solid, as Tiles::Finish
 * does.
 */
#include "content/world/PropKit.h"

#include <cmath>

#include "content/track/MeshBuilder.h"

namespace content {

using engine::Color;
using engine::Vec3;

namespace {
// `t` is not clamped; Blob keeps it within 0 to 1.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void PropKit::Triangle(Vec3 a, Vec3 b, Vec3 c, Color ca, Color cb, Color cc, Vec3 na, Vec3 nb, Vec3 nc) {
    // The renderer's fronts wind the other way from glm's right-handed cross product.
    const Vec3 face = glm::cross(b - a, c - a);
    // The normals must point outwards, for they alone decide the winding: callers may pass corners
    // in either order. Colour and normal swap along with their corner, or the shading would land
    // on the wrong one.
    if (glm::dot(face, na + nb + nc) > 0) {
        std::swap(b, c);
        std::swap(cb, cc);
        std::swap(nb, nc);
    }
    const auto base = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.push_back({a, na, {a.x, a.z}, ca});
    mesh_.vertices.push_back({b, nb, {b.x, b.z}, cb});
    mesh_.vertices.push_back({c, nc, {c.x, c.z}, cc});
    for (uint32_t i : {0u, 1u, 2u}) mesh_.indices.push_back(base + i);
}

void PropKit::Column(Vec3 base, float bottom, float top, float height, int sides, Color color,
                     Color topColor) {
    // Tilts the side normals to stand square on the slant: bottom 2, top 0, height 4 gives 0.5, a
    // rise of 1 for every 2 outwards. `height` must not be zero.
    const float slope = (bottom - top) / height;
    auto ring = [&](int i, float r, float y) {
        const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(sides);
        return base + Vec3{std::cos(a) * r, y, std::sin(a) * r};
    };
    auto normal = [&](int i) {
        const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(sides);
        return glm::normalize(Vec3{std::cos(a), slope, std::sin(a)});
    };
    const Vec3 apex = base + Vec3{0, height, 0};
    for (int i = 0; i < sides; ++i) {
        const Vec3 b0 = ring(i, bottom, 0), b1 = ring(i + 1, bottom, 0);
        const Vec3 t0 = ring(i, top, height), t1 = ring(i + 1, top, height);
        const Vec3 n0 = normal(i), n1 = normal(i + 1);
        Triangle(b0, b1, t1, color, color, topColor, n0, n1, n1);
        // On a cone the top ring shrinks to a point, so these two triangles would have no area.
        if (top > 1e-4f) {
            Triangle(b0, t1, t0, color, topColor, topColor, n0, n1, n0);
            Triangle(t0, t1, apex, topColor, topColor, topColor, engine::kUp, engine::kUp, engine::kUp);
        }
    }
}

void PropKit::Blob(Vec3 centre, Vec3 radii, int rings, Color color, Color topColor) {
    const int segments = rings * 2;
    auto point = [&](int ring, int segment, Vec3& normal, Color& c) {
        const float phi = engine::kPi * static_cast<float>(ring) / static_cast<float>(rings);
        const float theta = 2 * engine::kPi * static_cast<float>(segment) / static_cast<float>(segments);
        const Vec3 unit{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
        // Dividing by the radii keeps the normal square to a squashed surface, so no radius may be
        // zero.
        normal = glm::normalize(unit / radii);
        c = Mix(color, topColor, 0.5f + 0.5f * unit.y);
        return centre + unit * radii;
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            Vec3 n[4];
            Color c[4];
            const Vec3 a = point(r, s, n[0], c[0]), b = point(r, s + 1, n[1], c[1]);
            const Vec3 d = point(r + 1, s, n[2], c[2]), e = point(r + 1, s + 1, n[3], c[3]);
            // At either pole a quad's two corners meet, so one triangle is enough: 3 rings of 6
            // segments make 24 triangles, not 36.
            if (r > 0) Triangle(a, b, e, c[0], c[1], c[3], n[0], n[1], n[3]);
            if (r + 1 < rings) Triangle(a, e, d, c[0], c[3], c[2], n[0], n[3], n[2]);
        }
    }
}

void PropKit::Block(Vec3 base, Vec3 size, float yaw, Color color, Color topColor) {
    const engine::Mat4 m = glm::translate(engine::Mat4(1), base + Vec3{0, size.y / 2, 0}) *
                           glm::mat4_cast(glm::angleAxis(yaw * engine::kDegToRad, engine::kUp));
    MeshBuilder b(mesh_);
    b.Box(m, size, color);
    // The top a shade of its own: a roof, a snow cap, sunlit rock.
    const auto from = mesh_.vertices.size() - 24;
    // Relies on MeshBuilder::Box having just appended 24 vertices, the top face's four first.
    for (size_t i = from; i < from + 4; ++i) mesh_.vertices[i].color = topColor;
}

void PropKit::Box(const engine::Mat4& m, Vec3 size, Color color) {
    MeshBuilder(mesh_).Box(m, size, color);
}

void PropKit::Pane(const engine::Mat4& m, engine::Vec2 size, Color color) {
    const engine::Vec2 h = size * 0.5f;
    auto at = [&](float x, float y) { return Vec3(m * engine::Vec4(x * h.x, y * h.y, 0, 1)); };
    const Vec3 facing = glm::normalize(engine::Mat3(m) * Vec3{0, 0, 1});
    MeshBuilder(mesh_).Quad(at(-1, -1), at(1, -1), at(1, 1), at(-1, 1), facing, color);
}

}  // namespace content

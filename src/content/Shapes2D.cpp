#include "content/Shapes2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace shapes {
namespace {

uint32_t Add(Mesh& mesh, Vec2 p, Color color) {
    mesh.vertices.push_back({.position = {p, 0}, .normal = {0, 0, -1}, .uv = p, .color = color});
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

/// Counter-clockwise seen from the camera, which looks along +z.
void Tri(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) { mesh.indices.insert(mesh.indices.end(), {a, b, c}); }

Vec2 Polar(Vec2 c, float r, float degrees) {
    const float a = degrees * engine::kDegToRad;
    return c + Vec2(std::cos(a), std::sin(a)) * r;
}

}  // namespace

void Disk(Mesh& mesh, Vec2 center, float radius, Color color, int segments) {
    const uint32_t mid = Add(mesh, center, color);
    uint32_t prev = Add(mesh, Polar(center, radius, 0), color);
    for (int i = 1; i <= segments; ++i) {
        const uint32_t next = Add(mesh, Polar(center, radius, 360.0f * i / segments), color);
        Tri(mesh, mid, prev, next);
        prev = next;
    }
    mesh.Changed();
}

void RadialDisk(Mesh& mesh, Vec2 center, float radius, Color inner, Color outer, int segments) {
    const uint32_t mid = Add(mesh, center, inner);
    uint32_t prev = Add(mesh, Polar(center, radius, 0), outer);
    for (int i = 1; i <= segments; ++i) {
        const uint32_t next = Add(mesh, Polar(center, radius, 360.0f * i / segments), outer);
        Tri(mesh, mid, prev, next);
        prev = next;
    }
    mesh.Changed();
}

void Ring(Mesh& mesh, Vec2 center, float inner, float outer, Color color, float a0, float a1, int segments) {
    const int steps = std::max(2, static_cast<int>(std::ceil(segments * std::abs(a1 - a0) / 360.0f)));
    uint32_t pi = Add(mesh, Polar(center, inner, a0), color);
    uint32_t po = Add(mesh, Polar(center, outer, a0), color);
    for (int i = 1; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * i / steps;
        const uint32_t ni = Add(mesh, Polar(center, inner, a), color);
        const uint32_t no = Add(mesh, Polar(center, outer, a), color);
        Tri(mesh, pi, po, no);
        Tri(mesh, pi, no, ni);
        pi = ni;
        po = no;
    }
    mesh.Changed();
}

void RoundedRect(Mesh& mesh, engine::Rect r, float radius, Color color, int cornerSegments) {
    radius = std::min({radius, r.w * 0.5f, r.h * 0.5f});
    std::vector<Vec2> outline;
    const Vec2 corners[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    const float starts[4] = {270, 0, 90, 180};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= cornerSegments; ++i) {
            outline.push_back(Polar(corners[c], radius, starts[c] + 90.0f * i / cornerSegments));
        }
    }
    ConvexPolygon(mesh, outline, color);
}

void GradientRect(Mesh& mesh, engine::Rect r, Color bottom, Color top) {
    const uint32_t a = Add(mesh, {r.x, r.y}, bottom);
    const uint32_t b = Add(mesh, {r.x + r.w, r.y}, bottom);
    const uint32_t c = Add(mesh, {r.x + r.w, r.y + r.h}, top);
    const uint32_t d = Add(mesh, {r.x, r.y + r.h}, top);
    Tri(mesh, a, b, c);
    Tri(mesh, a, c, d);
    mesh.Changed();
}

void ConvexPolygon(Mesh& mesh, std::span<const Vec2> points, Color color) {
    if (points.size() < 3) return;
    const uint32_t first = Add(mesh, points[0], color);
    uint32_t prev = Add(mesh, points[1], color);
    for (size_t i = 2; i < points.size(); ++i) {
        const uint32_t next = Add(mesh, points[i], color);
        Tri(mesh, first, prev, next);
        prev = next;
    }
    mesh.Changed();
}

void Stroke(Mesh& mesh, std::span<const Vec2> points, float width, Color color) {
    if (points.size() < 2) return;
    const float half = width * 0.5f;
    std::vector<uint32_t> left, right;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 prevDir = i > 0 ? glm::normalize(points[i] - points[i - 1]) : glm::normalize(points[1] - points[0]);
        const Vec2 nextDir = i + 1 < points.size() ? glm::normalize(points[i + 1] - points[i]) : prevDir;
        Vec2 tangent = prevDir + nextDir;
        tangent = glm::dot(tangent, tangent) > 1e-8f ? glm::normalize(tangent) : nextDir;
        const Vec2 normal(-tangent.y, tangent.x);
        // Mitre length grows as the joint sharpens; cap it so hairpins stay tidy.
        const float mitre = half / std::max(0.3f, glm::dot(normal, Vec2(-prevDir.y, prevDir.x)));
        left.push_back(Add(mesh, points[i] + normal * mitre, color));
        right.push_back(Add(mesh, points[i] - normal * mitre, color));
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Tri(mesh, right[i], right[i + 1], left[i + 1]);
        Tri(mesh, right[i], left[i + 1], left[i]);
    }
    mesh.Changed();
}

}  // namespace shapes

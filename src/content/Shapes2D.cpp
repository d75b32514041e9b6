/*
 * Turns simple shapes into triangles appended to a mesh. Add and Tri do the writing, and the shape
 * methods compute positions and pass on the indices Add returns. Soft edges are geometry: a strip
 * as wide as feather_ runs outside the solid shape and fades to zero opacity. Disk, RadialDisk,
 * RoundedRect and ConvexPolygon get that strip from Fringe, Ring and Stroke build their own, and
 * GradientRect has none.
 */
#include "content/Shapes2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace shapes {
namespace {

/// The unit vector at an angle in degrees.
Vec2 Direction(float degrees) {
    const float a = degrees * engine::kDegToRad;
    return Vec2(std::cos(a), std::sin(a));
}

Vec2 Polar(Vec2 c, float r, float degrees) {
    return c + Direction(degrees) * r;
}

Vec2 Normalized(Vec2 v) {
    // A step shorter than about a millionth of a unit gives zero instead of the NaN that
    // normalising it would produce, so repeated points do no harm to the outline.
    return glm::dot(v, v) > 1e-12f ? glm::normalize(v) : Vec2(0);
}

}  // namespace

// Returns the vertex's index in the whole mesh, so painters that share a mesh can append after one
// another. Indices stay valid when the vector grows, whereas the reference `v` does not outlive
// the next Add.
uint32_t Painter::Add(Vec2 p, Color color) {
    // Set in place: art redone every frame (the player's marker) spends its time here.
    engine::Vertex& v = mesh_.vertices.emplace_back();
    v.position = {p, 0};
    v.normal = {0, 0, -1};
    v.uv = p;
    v.color = color;
    return static_cast<uint32_t>(mesh_.vertices.size() - 1);
}

void Painter::Tri(uint32_t a, uint32_t b, uint32_t c) {
    mesh_.indices.push_back(a);
    mesh_.indices.push_back(b);
    mesh_.indices.push_back(c);
}

// Treats the points as a closed loop, and `outward` must hold one direction for each of them. The
// solid shape keeps its full size and the fade is added beyond it.
void Painter::Fringe(std::span<const Vec2> points, std::span<const Vec2> outward, Color color) {
    if (feather_ <= 0 || points.size() < 2) return;
    // The same colour at zero opacity, so the edge fades out without shifting towards another
    // colour.
    const Color clear = color.WithAlpha(0);
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const uint32_t a = Add(points[i], color), b = Add(points[j], color);
        const uint32_t c = Add(points[j] + outward[j] * feather_, clear);
        const uint32_t d = Add(points[i] + outward[i] * feather_, clear);
        Tri(a, d, c);
        Tri(a, c, b);
    }
}

void Painter::Disk(Vec2 center, float radius, Color color, int segments) {
    RadialDisk(center, radius, color, color, segments);
}

void Painter::RadialDisk(Vec2 center, float radius, Color inner, Color outer, int segments) {
    const uint32_t mid = Add(center, inner);
    std::vector<Vec2> rim, out;
    for (int i = 0; i < segments; ++i) {
        rim.push_back(Polar(center, radius, 360.0f * i / segments));
        out.push_back(Normalized(rim.back() - center));
    }
    for (int i = 0; i < segments; ++i) {
        // The order in which the two Add calls run is unspecified in C++. That changes only how
        // the vertices are numbered, because Tri receives their indices in the right places either
        // way.
        Tri(mid, Add(rim[i], outer), Add(rim[(i + 1) % segments], outer));
    }
    // A rim that is already fully transparent, as in a glow, has nothing left to fade.
    if (outer.a > 0) Fringe(rim, out, outer);
}

void Painter::Ring(Vec2 center, float inner, float outer, Color color, float a0, float a1, int segments) {
    // `segments` counts a full turn, so an arc gets its share: 48 over 180 degrees makes 24 steps.
    // At least two are kept for very short arcs.
    const int steps = std::max(2, static_cast<int>(std::ceil(segments * std::abs(a1 - a0) / 360.0f)));
    const Color clear = color.WithAlpha(0);
    const float f = feather_;
    // The marker's ring is painted afresh at every size it takes: the directions are worked out once
    // for each edge between steps, which both of its steps share.
    std::vector<Vec2> directions(static_cast<size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i)
        directions[static_cast<size_t>(i)] = Direction(a0 + (a1 - a0) * i / steps);
    // Matches the loop below: 4 vertices and 2 triangles a step, or 8 vertices and 6 triangles
    // with soft edges. Keep the numbers in step with it.
    mesh_.vertices.reserve(mesh_.vertices.size() + static_cast<size_t>(steps) * (f > 0 ? 8 : 4));
    mesh_.indices.reserve(mesh_.indices.size() + static_cast<size_t>(steps) * (f > 0 ? 18 : 6));
    for (int i = 0; i < steps; ++i) {
        const Vec2 s = directions[static_cast<size_t>(i)], e = directions[static_cast<size_t>(i) + 1];
        const uint32_t pi = Add(center + s * inner, color), po = Add(center + s * outer, color);
        const uint32_t ni = Add(center + e * inner, color), no = Add(center + e * outer, color);
        Tri(pi, po, no);
        Tri(pi, no, ni);
        if (f > 0) {
            const uint32_t fo0 = Add(center + s * (outer + f), clear),
                           fo1 = Add(center + e * (outer + f), clear);
            Tri(po, fo0, fo1);
            Tri(po, fo1, no);
            // Stops at the centre when the feather is wider than the hole; a negative radius would
            // come out on the far side.
            const float in = std::max(0.0f, inner - f);
            const uint32_t fi0 = Add(center + s * in, clear);
            const uint32_t fi1 = Add(center + e * in, clear);
            Tri(fi0, pi, ni);
            Tri(fi0, ni, fi1);
        }
    }
}

void Painter::RoundedRect(engine::Rect r, float radius, Color color, int cornerSegments) {
    // Limits the radius to half the shorter side, so opposite corners cannot overlap: a 2 by 1 box
    // asked for 0.8 gets 0.5.
    radius = std::min({radius, r.w * 0.5f, r.h * 0.5f});
    std::vector<Vec2> outline;
    const Vec2 corners[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    // Starting angles paired with the corners above, from the lower right anticlockwise. The
    // straight sides need no points of their own, as they join the end of one arc to the start of
    // the next.
    const float starts[4] = {270, 0, 90, 180};
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i <= cornerSegments; ++i) {
            outline.push_back(Polar(corners[c], radius, starts[c] + 90.0f * i / cornerSegments));
        }
    }
    ConvexPolygon(outline, color);
}

void Painter::GradientRect(engine::Rect r, Color bottom, Color top) {
    const uint32_t a = Add({r.x, r.y}, bottom), b = Add({r.x + r.w, r.y}, bottom);
    const uint32_t c = Add({r.x + r.w, r.y + r.h}, top), d = Add({r.x, r.y + r.h}, top);
    Tri(a, b, c);
    Tri(a, c, d);
}

// Fans out from the first point, n - 2 triangles in all, which fills the outline correctly only if
// it is convex. The points should run anticlockwise, as the normals below are taken on the right
// of each edge.
void Painter::ConvexPolygon(std::span<const Vec2> points, Color color) {
    const size_t n = points.size();
    if (n < 3) return;
    const uint32_t first = Add(points[0], color);
    uint32_t prev = Add(points[1], color);
    for (size_t i = 2; i < n; ++i) {
        const uint32_t next = Add(points[i], color);
        Tri(first, prev, next);
        prev = next;
    }
    // Outward at each corner: the average of its two edges' outward normals (right of a CCW edge).
    std::vector<Vec2> out(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 e0 = Normalized(points[i] - points[(i + n - 1) % n]);
        const Vec2 e1 = Normalized(points[(i + 1) % n] - points[i]);
        out[i] = Normalized(Vec2(e0.y, -e0.x) + Vec2(e1.y, -e1.x));
    }
    Fringe(points, out, color);
}

// Draws an open path with square, unsoftened ends; a caller who wants a loop repeats the first
// points. Neighbouring segments share the vertices at their joint, so a translucent stroke does
// not darken there.
void Painter::Stroke(std::span<const Vec2> points, float width, Color color) {
    if (points.size() < 2) return;
    const float half = width * 0.5f;
    const Color clear = color.WithAlpha(0);
    std::vector<uint32_t> left, right, leftFringe, rightFringe;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 prevDir = Normalized(i > 0 ? points[i] - points[i - 1] : points[1] - points[0]);
        const Vec2 nextDir = i + 1 < points.size() ? Normalized(points[i + 1] - points[i]) : prevDir;
        Vec2 tangent = Normalized(prevDir + nextDir);
        // When the path doubles straight back, the two directions cancel out, and the next one
        // stands in so that the stroke keeps its width.
        if (tangent == Vec2(0)) tangent = nextDir;
        const Vec2 normal(-tangent.y, tangent.x);
        // The mitre grows as the joint sharpens; capped so hairpins stay tidy.
        const float mitre = 1.0f / std::max(0.3f, glm::dot(normal, Vec2(-prevDir.y, prevDir.x)));
        left.push_back(Add(points[i] + normal * half * mitre, color));
        right.push_back(Add(points[i] - normal * half * mitre, color));
        leftFringe.push_back(Add(points[i] + normal * (half + feather_) * mitre, clear));
        rightFringe.push_back(Add(points[i] - normal * (half + feather_) * mitre, clear));
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Tri(right[i], right[i + 1], left[i + 1]);
        Tri(right[i], left[i + 1], left[i]);
        if (feather_ > 0) {
            Tri(left[i], left[i + 1], leftFringe[i + 1]);
            Tri(left[i], leftFringe[i + 1], leftFringe[i]);
            Tri(rightFringe[i], rightFringe[i + 1], right[i + 1]);
            Tri(rightFringe[i], right[i + 1], right[i]);
        }
    }
}

}  // namespace shapes

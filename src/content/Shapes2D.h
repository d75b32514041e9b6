#pragma once
// Flat shapes for screens and splash art, painted into a mesh in the z = 0 plane with vertex colours.
// Edges get a soft fringe `feather` units wide (about one pixel), so art stays smooth where the
// renderer has no multisampling.

#include <span>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace shapes {

using engine::Color;
using engine::Mesh;
using engine::Vec2;

class Painter {
public:
    explicit Painter(Mesh& mesh, float feather = 0) : mesh_(mesh), feather_(feather) {}

    /// A filled circle.
    void Disk(Vec2 center, float radius, Color color, int segments = 96);
    /// A filled circle whose colour runs from `inner` at the centre to `outer` at the rim.
    void RadialDisk(Vec2 center, float radius, Color inner, Color outer, int segments = 96);
    /// A band between two radii, from angle a0 to a1 (degrees, 0 = +x, counter-clockwise).
    void Ring(Vec2 center, float inner, float outer, Color color, float a0 = 0, float a1 = 360,
              int segments = 128);
    /// A rectangle with rounded corners.
    void RoundedRect(engine::Rect rect, float radius, Color color, int cornerSegments = 10);
    /// A rectangle whose colour runs from `bottom` to `top`; no fringe.
    void GradientRect(engine::Rect rect, Color bottom, Color top);
    /// A convex polygon, points counter-clockwise.
    void ConvexPolygon(std::span<const Vec2> points, Color color);
    /// A thick line through the points, `width` wide, with mitred joins.
    void Stroke(std::span<const Vec2> points, float width, Color color);

    /// Finishes the mesh (bounds, upload).
    void Done() { mesh_.Changed(); }

private:
    uint32_t Add(Vec2 p, Color color);
    void Tri(uint32_t a, uint32_t b, uint32_t c);
    /// A fringe fading out from the closed outline `points` (counter-clockwise) outwards.
    void Fringe(std::span<const Vec2> points, std::span<const Vec2> outward, Color color);

    Mesh& mesh_;
    float feather_;
};

}  // namespace shapes

#pragma once
// Flat shapes for screens and splash art, appended to a mesh in the z = 0 plane with vertex colours.
// Units are whatever the caller draws in (pixels for screen art). Front faces look along +z.

#include <span>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace shapes {

using engine::Color;
using engine::Mesh;
using engine::Vec2;

/// A filled circle.
void Disk(Mesh& mesh, Vec2 center, float radius, Color color, int segments = 64);
/// A filled circle whose colour runs from `inner` at the centre to `outer` at the rim (glows, shadows).
void RadialDisk(Mesh& mesh, Vec2 center, float radius, Color inner, Color outer, int segments = 64);
/// A band between two radii, optionally only from angle a0 to a1 (degrees, 0 = +x, counter-clockwise).
void Ring(Mesh& mesh, Vec2 center, float inner, float outer, Color color, float a0 = 0, float a1 = 360,
          int segments = 96);
/// A rectangle with rounded corners.
void RoundedRect(Mesh& mesh, engine::Rect rect, float radius, Color color, int cornerSegments = 8);
/// A rectangle whose colour runs from `bottom` to `top`.
void GradientRect(Mesh& mesh, engine::Rect rect, Color bottom, Color top);
/// A convex polygon, points counter-clockwise.
void ConvexPolygon(Mesh& mesh, std::span<const Vec2> points, Color color);
/// A thick line through the points, `width` wide, with mitred joins.
void Stroke(Mesh& mesh, std::span<const Vec2> points, float width, Color color);

}  // namespace shapes

#pragma once
// Smooth primitives for the cars: surfaces of revolution, tubes, ellipsoids, flat plates and strokes.
// Everything is built in a local frame and appended to a mesh through a matrix.

#include <span>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace content {

using engine::Color;
using engine::Mat4;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

inline constexpr Color kWhite{1, 1, 1, 1};

/// Adds vertices and triangles to a mesh. Triangles are given with their outward side seen
/// counter-clockwise in a right-handed sense; the kit turns them to the engine's winding.
class MeshKit {
public:
    explicit MeshKit(Mesh& mesh) : mesh_(mesh) {}

    uint32_t Add(Vec3 p, Vec3 n = {0, 1, 0}, Color color = kWhite);
    /// One triangle whose front faces along (b - a) x (c - a).
    void Tri(uint32_t a, uint32_t b, uint32_t c);
    /// Two triangles; corners in order around the quad.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Joins a grid of rows x cols vertices starting at `first`, row-major; the front faces along
    /// (next column) x (next row). `wrap` also joins the last column to the first.
    void Grid(uint32_t first, int rows, int cols, bool wrap = false);

    /// A surface of revolution about +x: `profile` holds (x, radius) points; a radius of 0 closes
    /// the end. Seen from outside when the profile runs from -x to +x.
    void Lathe(std::span<const Vec2> profile, int segments, const Mat4& m = Mat4(1), Color color = kWhite);
    /// A round tube from `a` to `b`, ends closed.
    void Tube(Vec3 a, Vec3 b, float radius, int segments = 8, Color color = kWhite);
    /// An ellipsoid of radii `radii` about its centre, turned by `m`.
    void Ellipsoid(const Mat4& m, Vec3 radii, int rings = 8, Color color = kWhite);
    /// A flat convex outline (x, y points counter-clockwise) in the local z = 0 plane, facing +z,
    /// placed by `m`.
    void Plate(std::span<const Vec2> outline, const Mat4& m, Color color = kWhite);
    /// A thick plate: the convex outline extruded from z = -depth/2 to +depth/2, with flat faces.
    void Slab(std::span<const Vec2> outline, float depth, const Mat4& m, Color color = kWhite);
    /// Strokes through points in the local z = 0 plane, facing +z, `width` wide.
    void Stroke(std::span<const Vec2> points, float width, const Mat4& m, Color color = kWhite);

    Mesh& Target() { return mesh_; }

private:
    Mesh& mesh_;
};

/// A frame at `origin` whose local +z looks along `normal`, x along `tangent` (projected).
Mat4 FrameFacing(Vec3 origin, Vec3 normal, Vec3 tangent);

/// Strokes of the digits of `number` (up to two digits), centred at the origin, `height` tall,
/// as (from, to) segments in the x-y plane.
std::vector<std::pair<Vec2, Vec2>> DigitStrokes(int number, float height);

}  // namespace content

/*
 * Generates vertices and triangles for simple shapes and adds them to the mesh the kit holds. Each
 * larger shape is first built in a temporary mesh by a second kit, then coloured and appended
 * through its matrix. Lathe and Ellipsoid, and Tube through Lathe, have their normals computed
 * from the finished surface, while Plate, Slab and Stroke set flat ones themselves. Every triangle
 * goes through Tri, the one place that knows the engine's winding. Nothing here calls Changed on
 * the mesh; that is left to the caller.
 */
#include "content/cars/MeshKit.h"

#include <cmath>
#include <string>

namespace content {
namespace {

/// Gives a finished piece smooth normals and one colour, then moves it into the target.
void Finish(Mesh& target, Mesh& piece, const Mat4& m, Color color) {
    // Replaces the placeholder normals from Add. It runs before Append so that shapes already in
    // the target take no part.
    piece.ComputeNormals();
    for (auto& v : piece.vertices) v.color = color;
    target.Append(piece, m);
}

/// A right-handed frame whose x axis runs from `a` to `b`, origin at `a`.
Mat4 AlongSegment(Vec3 a, Vec3 b) {
    const Vec3 x = glm::normalize(b - a);
    // The helper must not be nearly parallel to x, or the cross product shrinks to zero. A
    // vertical tube, x = (0, 1, 0), takes (1, 0, 0) and gets z = (0, 0, -1).
    const Vec3 helper = std::abs(x.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Vec3 z = glm::normalize(glm::cross(x, helper));
    const Vec3 y = glm::cross(z, x);
    Mat4 m(1);
    m[0] = engine::Vec4(x, 0);
    m[1] = engine::Vec4(y, 0);
    m[2] = engine::Vec4(z, 0);
    m[3] = engine::Vec4(a, 1);
    return m;
}

}  // namespace

// The index returned counts within this kit's mesh only.
uint32_t MeshKit::Add(Vec3 p, Vec3 n, Color color) {
    mesh_.vertices.push_back({p, n, Vec2(0), color});
    return static_cast<uint32_t>(mesh_.vertices.size() - 1);
}

void MeshKit::Tri(uint32_t a, uint32_t b, uint32_t c) {
    // The engine's front is counter-clockwise in its left-handed frame: the other way round.
    mesh_.indices.insert(mesh_.indices.end(), {a, c, b});
}

void MeshKit::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Tri(a, b, c);
    Tri(a, c, d);
}

void MeshKit::Grid(uint32_t first, int rows, int cols, bool wrap) {
    // With 12 columns, wrapping gives 12 quads per row, the last joining column 11 to column 0;
    // without it there are 11.
    const int quadsAcross = wrap ? cols : cols - 1;
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c < quadsAcross; ++c) {
            const int next = (c + 1) % cols;
            const uint32_t v00 = first + r * cols + c, v01 = first + r * cols + next;
            const uint32_t v10 = first + (r + 1) * cols + c, v11 = first + (r + 1) * cols + next;
            Quad(v00, v01, v11, v10);
        }
    }
}

// Each profile point becomes a ring of `segments` vertices. Neighbouring bands share a ring and
// shade smoothly; repeating a point gives them separate rings and so a crease.
void MeshKit::Lathe(std::span<const Vec2> profile, int segments, const Mat4& m, Color color) {
    Mesh piece;
    MeshKit kit(piece);
    for (Vec2 p : profile) {
        for (int s = 0; s < segments; ++s) {
            const float angle = 2 * engine::kPi * s / segments;
            kit.Add({p.x, p.y * std::cos(angle), p.y * std::sin(angle)});
        }
    }
    // At angle 0 the next column lies towards +z and the next row towards +x; their cross product
    // is +y, which is outward.
    kit.Grid(0, static_cast<int>(profile.size()), segments, true);
    Finish(mesh_, piece, m, color);
}

void MeshKit::Tube(Vec3 a, Vec3 b, float radius, int segments, Color color) {
    const float length = glm::length(b - a);
    // A tube without length has no direction to normalise, so nothing is added.
    if (length <= 0) return;
    // Doubled rim points keep the ends flat and the side round.
    const Vec2 profile[] = {{0, 0},           {0, radius},      {0, radius},
                            {length, radius}, {length, radius}, {length, 0}};
    Lathe(profile, segments, AlongSegment(a, b), color);
}

void MeshKit::Ellipsoid(const Mat4& m, Vec3 radii, int rings, Color color) {
    Mesh piece;
    MeshKit kit(piece);
    const int segments = rings * 2;
    for (int r = 0; r <= rings; ++r) {
        const float phi = engine::kPi * r / rings;
        for (int s = 0; s < segments; ++s) {
            const float theta = 2 * engine::kPi * s / segments;
            kit.Add({radii.x * std::sin(phi) * std::cos(theta), radii.y * std::cos(phi),
                     radii.z * std::sin(phi) * std::sin(theta)});
        }
    }
    // Rows run from the +y pole down to the -y pole, which makes the front face outwards.
    kit.Grid(0, rings + 1, segments, true);
    Finish(mesh_, piece, m, color);
}

void MeshKit::Plate(std::span<const Vec2> outline, const Mat4& m, Color color) {
    Mesh piece;
    MeshKit kit(piece);
    Vec2 centre(0);
    // The mean of the corners lies inside a convex outline, so the fan around it never overlaps
    // itself.
    for (Vec2 p : outline) centre += p / static_cast<float>(outline.size());
    const uint32_t c = kit.Add({centre, 0}, {0, 0, 1});
    for (Vec2 p : outline) kit.Add({p, 0}, {0, 0, 1});
    const auto n = static_cast<uint32_t>(outline.size());
    // Vertex 0 is the centre and the rim starts at 1; four corners give (0,1,2), (0,2,3), (0,3,4)
    // and (0,4,1).
    for (uint32_t i = 0; i < n; ++i) kit.Tri(c, 1 + i, 1 + (i + 1) % n);
    for (auto& v : piece.vertices) v.color = color;
    mesh_.Append(piece, m);
}

void MeshKit::Slab(std::span<const Vec2> outline, float depth, const Mat4& m, Color color) {
    Mesh piece;
    MeshKit kit(piece);
    const auto n = static_cast<uint32_t>(outline.size());
    const float h = depth / 2;
    for (float side : {1.0f, -1.0f}) {
        const uint32_t c = kit.Add({0, 0, side * h}, {0, 0, side});
        Vec2 centre(0);
        for (Vec2 p : outline) centre += p / static_cast<float>(n);
        piece.vertices[c].position = {centre, side * h};
        for (Vec2 p : outline) kit.Add({p, side * h}, {0, 0, side});
        for (uint32_t i = 0; i < n; ++i) {
            // Seen from behind, the outline runs clockwise, so the back face swaps its last two
            // corners.
            side > 0 ? kit.Tri(c, c + 1 + i, c + 1 + (i + 1) % n)
                     : kit.Tri(c, c + 1 + (i + 1) % n, c + 1 + i);
        }
    }
    for (uint32_t i = 0; i < n; ++i) {
        const Vec2 p = outline[i], q = outline[(i + 1) % n];
        // The edge turned a quarter clockwise points out of a counter-clockwise outline: from (0,
        // 0) to (1, 0) it gives (0, -1). Neighbouring corners must differ, or there is no
        // direction to normalise.
        const Vec3 out = glm::normalize(Vec3(q.y - p.y, p.x - q.x, 0));
        // Each side gets four vertices of its own, because sharing them with the faces would round
        // the edges.
        const uint32_t a = kit.Add({p, -h}, out), b = kit.Add({q, -h}, out);
        const uint32_t c = kit.Add({q, h}, out), d = kit.Add({p, h}, out);
        kit.Quad(a, b, c, d);
    }
    for (auto& v : piece.vertices) v.color = color;
    mesh_.Append(piece, m);
}

void MeshKit::Stroke(std::span<const Vec2> points, float width, const Mat4& m, Color color) {
    Mesh piece;
    MeshKit kit(piece);
    // Written as i + 1 < size because size() - 1 would wrap round for an empty span; fewer than
    // two points draw nothing.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // Half a width is added at both ends so that strokes meeting at a right angle fill the
        // corner. At width 0.2, a stroke from x = 0 to 1 covers -0.1 to 1.1.
        const Vec2 along = glm::normalize(points[i + 1] - points[i]) * (width / 2);
        const Vec2 across(-along.y, along.x);
        const Vec2 p = points[i] - along, q = points[i + 1] + along;
        const Vec3 n(0, 0, 1);
        // The Add calls may run in any order, but each index still goes with its own corner.
        kit.Quad(kit.Add({p - across, 0}, n), kit.Add({q - across, 0}, n), kit.Add({q + across, 0}, n),
                 kit.Add({p + across, 0}, n));
    }
    for (auto& v : piece.vertices) v.color = color;
    mesh_.Append(piece, m);
}

Mat4 FrameFacing(Vec3 origin, Vec3 normal, Vec3 tangent) {
    const Vec3 z = glm::normalize(normal);
    // Removes the part of `tangent` along the normal, so it need not be perpendicular, but it must
    // not be parallel to it.
    const Vec3 x = glm::normalize(tangent - z * glm::dot(tangent, z));
    const Vec3 y = glm::cross(z, x);
    Mat4 m(1);
    m[0] = engine::Vec4(x, 0);
    m[1] = engine::Vec4(y, 0);
    m[2] = engine::Vec4(z, 0);
    m[3] = engine::Vec4(origin, 1);
    return m;
}

std::vector<std::pair<Vec2, Vec2>> DigitStrokes(int number, float height) {
    // Seven segments: top, upper right, lower right, bottom, lower left, upper left, middle.
    static constexpr unsigned kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    const float w = height * 0.5f, h = height / 2;
    const std::pair<Vec2, Vec2> segment[7] = {{{-w / 2, h}, {w / 2, h}},   {{w / 2, h}, {w / 2, 0}},
                                              {{w / 2, 0}, {w / 2, -h}},   {{-w / 2, -h}, {w / 2, -h}},
                                              {{-w / 2, -h}, {-w / 2, 0}}, {{-w / 2, 0}, {-w / 2, h}},
                                              {{-w / 2, 0}, {w / 2, 0}}};
    // Drops the sign and anything above two digits, with no leading zero: 107 becomes "7".
    const std::string digits = std::to_string(std::abs(number) % 100);
    const float pitch = w * 1.6f;
    // Centres the row: at height 1 the pitch is 0.8, so two digits sit at -0.4 and 0.4 and a
    // single one at 0.
    float x = -pitch * (static_cast<float>(digits.size()) - 1) / 2;
    std::vector<std::pair<Vec2, Vec2>> strokes;
    for (char d : digits) {
        for (int s = 0; s < 7; ++s) {
            // Bit s of a digit's mask switches on segment[s], so the two tables must keep the same
            // order.
            if (kSegments[d - '0'] & (1u << s)) {
                strokes.push_back({segment[s].first + Vec2(x, 0), segment[s].second + Vec2(x, 0)});
            }
        }
        x += pitch;
    }
    return strokes;
}

}  // namespace content

#include "content/cars/BodyShell.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content {
namespace {

/// |c|^(2/n) with the sign of c: a superellipse of power n.
float Power(float c, float n) {
    return std::copysign(std::pow(std::abs(c), 2 / n), c);
}

/// Slope at a middle point for monotone blending (Fritsch-Carlson): flat at turning points.
float Slope(float d0, float d1) {
    if (d0 * d1 <= 0) return 0;
    return 2 / (1 / d0 + 1 / d1);
}

/// Hermite blend of one field between sections i and i+1 at z.
float Blend(std::span<const Section> s, size_t i, float z, float Section::*field) {
    auto delta = [&](size_t k) { return (s[k + 1].*field - s[k].*field) / (s[k + 1].z - s[k].z); };
    const float d = delta(i);
    const float m0 = i == 0 ? d : Slope(delta(i - 1), d);
    const float m1 = i + 2 >= s.size() ? d : Slope(d, delta(i + 1));
    const float h = s[i + 1].z - s[i].z, t = (z - s[i].z) / h;
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * (s[i].*field) + (t3 - 2 * t2 + t) * h * m0 +
           (-2 * t3 + 3 * t2) * (s[i + 1].*field) + (t3 - t2) * h * m1;
}

constexpr float kArchClearance = 0.12f;  ///< Between tyre and arch.

}  // namespace

Section BodyShell::At(float z) const {
    const auto s = design_.sections;
    z = std::clamp(z, s.front().z, s.back().z);
    size_t i = 0;
    while (i + 2 < s.size() && z > s[i + 1].z) ++i;
    Section out{z};
    for (auto field : {&Section::halfWidth, &Section::bottom, &Section::shoulder, &Section::deckHalfWidth,
                       &Section::deck, &Section::top}) {
        out.*field = Blend(s, i, z, field);
    }
    return out;
}

Vec2 BodyShell::Outline(const Section& s, float around) const {
    const Vec3 n = design_.roundness;
    const float a = std::clamp(around, 0.0f, 1.0f) * 3;
    const float quarter = engine::kPi / 2;
    if (a <= 1) {  // underside up to the shoulder
        const float phi = a * quarter;
        return {s.halfWidth * Power(std::sin(phi), n.x),
                s.shoulder - (s.shoulder - s.bottom) * Power(std::cos(phi), n.x)};
    }
    if (a <= 2) {  // shoulder in to the beltline
        const float phi = (a - 1) * quarter;
        return {s.deckHalfWidth + (s.halfWidth - s.deckHalfWidth) * Power(std::cos(phi), n.y),
                s.shoulder + (s.deck - s.shoulder) * Power(std::sin(phi), n.y)};
    }
    const float phi = (a - 2) * quarter;  // cabin or crown over to the centre line
    return {s.deckHalfWidth * Power(std::cos(phi), n.z),
            s.deck + (s.top - s.deck) * Power(std::sin(phi), n.z)};
}

float BodyShell::ArchLift(float z, float x, float y) const {
    if (!design_.archedWheels) return y;
    for (const Axle& axle : {design_.front, design_.rear}) {
        if (std::abs(x) < axle.halfTrack - axle.width / 2 - 0.15f) continue;
        const float r = axle.radius + kArchClearance, centre = kGroundY + axle.radius;
        const float dz = z - axle.z;
        if (dz * dz + (y - centre) * (y - centre) < r * r) y = centre + std::sqrt(r * r - dz * dz);
    }
    return y;
}

Vec3 BodyShell::Point(float z, float around, float side) const {
    const Vec2 p = Outline(At(z), around);
    return {p.x * side, ArchLift(z, p.x, p.y), z};
}

Vec3 BodyShell::Normal(float z, float around, float side) const {
    const float e = 0.01f;
    const float a = std::clamp(around, e, 1 - e);
    const Vec3 alongAround = Point(z, a + e, side) - Point(z, a - e, side);
    const Vec3 alongCar = Point(z + e, a, side) - Point(z - e, a, side);
    const Vec3 n = glm::cross(alongAround, alongCar) * side;
    return glm::dot(n, n) > 0 ? glm::normalize(n) : Vec3(side, 0, 0);
}

void BodyShell::Build(Mesh& mesh, int lengthwise, int aroundEachTier) const {
    Mesh shell;
    MeshKit kit(shell);
    const int half = aroundEachTier * 3, around = half * 2;
    for (int i = 0; i < lengthwise; ++i) {
        const float z = Back() + (Front() - Back()) * i / (lengthwise - 1);
        for (int j = 0; j < around; ++j) {
            const bool right = j <= half;
            const float a = static_cast<float>(right ? j : around - j) / half;
            kit.Add(Point(z, a, right ? 1.0f : -1.0f));
        }
    }
    kit.Grid(0, lengthwise, around, true);
    shell.ComputeNormals();
    // Flat caps close the tail and the nose.
    for (int end = 0; end < 2; ++end) {
        const uint32_t row = end == 0 ? 0 : (lengthwise - 1) * around;
        Vec3 centre(0);
        for (int j = 0; j < around; ++j)
            centre += shell.vertices[row + j].position / static_cast<float>(around);
        const Vec3 n(0, 0, end == 0 ? -1.0f : 1.0f);
        const uint32_t c = kit.Add(centre, n);
        const uint32_t first = kit.Add(shell.vertices[row].position, n);
        for (int j = 1; j < around; ++j) kit.Add(shell.vertices[row + j].position, n);
        for (int j = 0; j < around; ++j) {
            const uint32_t p = first + j, q = first + (j + 1) % around;
            end == 1 ? kit.Tri(c, p, q) : kit.Tri(c, q, p);
        }
    }
    // A painted shell reads as glossy when it keeps a little of the sky above and the ground
    // below: lighter on top, darker under the shoulder.
    for (auto& v : shell.vertices) {
        const float up = std::clamp((v.normal.y + 0.3f) / 0.9f, 0.0f, 1.0f);
        const float k = 0.72f + 0.28f * up * up * (3 - 2 * up);
        v.color = {k, k, k, 1};
    }
    mesh.Append(shell);
}

void BodyShell::Patch(MeshKit& kit, float z0, float z1, float a0, float a1, float side, float lift,
                      Color color, int rows, int cols) const {
    Mesh piece;
    MeshKit patch(piece);
    rows = std::max(2, rows);
    cols = std::max(2, cols);
    for (int r = 0; r < rows; ++r) {
        const float z = z0 + (z1 - z0) * r / (rows - 1);
        for (int c = 0; c < cols; ++c) {
            float a = a0 + (a1 - a0) * c / (cols - 1);
            if (side < 0) a = a1 - (a1 - a0) * c / (cols - 1);
            patch.Add(Point(z, a, side) + Normal(z, a, side) * lift, Normal(z, a, side), color);
        }
    }
    // Rows run along +z; columns go up the right side and down the left, so the front faces out.
    patch.Grid(0, rows, cols);
    if (z1 < z0) {
        for (size_t i = 0; i < piece.indices.size(); i += 3)
            std::swap(piece.indices[i + 1], piece.indices[i + 2]);
    }
    kit.Target().Append(piece);
}

}  // namespace content

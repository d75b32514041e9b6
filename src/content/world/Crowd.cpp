#include "content/world/Crowd.h"

#include <random>

#include "content/track/MeshBuilder.h"

namespace content {

using engine::Color;
using engine::Mat4;
using engine::Vec3;

namespace {

constexpr float kSeatPitch = 1.2f;   ///< Between neighbours' middles along the row.
constexpr float kEmptySeats = 0.1f;  ///< Share of seats left empty.
constexpr float kArmsUp = 0.22f;     ///< Share of spectators cheering with their arms up.

constexpr unsigned kShirts[] = {0xe23a2a, 0xf2c230, 0x2f6fd8, 0xf4f2ec, 0x3aa84a, 0xf07a28,
                                0xb04ad0, 0x28b8c8, 0xe8487a, 0x20242c, 0xd8d0c0, 0x4a5aa0};
constexpr unsigned kSkins[] = {0xf0c8a0, 0xd8a478, 0xa8744a, 0x6a4630};
constexpr unsigned kHair[] = {0x2a1e16, 0x4a3222, 0x8a5a2a, 0xd8b870, 0x1a1a1e, 0xf4f2ec};

/// A box seen from the front, the top and the sides only: the row behind hides its back, the tier its
/// underside. `m` places its base's middle; +z faces the track.
void Figure(MeshBuilder& b, const Mat4& m, Vec3 size, Color side, Color top) {
    const Vec3 h{size.x / 2, size.y, size.z / 2};
    auto at = [&](float x, float y, float z) { return Vec3(m * engine::Vec4(x * h.x, y * h.y, z * h.z, 1)); };
    const engine::Mat3 r(m);
    auto dir = [&](Vec3 v) { return glm::normalize(r * v); };
    b.Quad(at(-1, 1, -1), at(1, 1, -1), at(1, 1, 1), at(-1, 1, 1), dir({0, 1, 0}), top);
    b.Quad(at(1, 0, -1), at(1, 1, -1), at(1, 1, 1), at(1, 0, 1), dir({1, 0, 0}), side);
    b.Quad(at(-1, 0, -1), at(-1, 1, -1), at(-1, 1, 1), at(-1, 0, 1), dir({-1, 0, 0}), side);
    b.Quad(at(-1, 0, 1), at(1, 0, 1), at(1, 1, 1), at(-1, 1, 1), dir({0, 0, 1}), side);
}

Color Shade(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

}  // namespace

int SeatCrowd(engine::Mesh& mesh, Vec3 from, Vec3 to, Vec3 facing, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0, 1);
    MeshBuilder b(mesh);
    const float length = glm::length(to - from);
    const Vec3 along = (to - from) / std::max(length, 1e-6f);
    const engine::Quat turn = engine::LookRotation(glm::normalize(facing));
    int seated = 0;
    for (float d = kSeatPitch / 2; d < length; d += kSeatPitch) {
        if (unit(rng) < kEmptySeats) continue;
        // A little out of line, and not all the same build, so the row does not read as a pattern.
        const Vec3 feet =
            from + along * (d + (unit(rng) - 0.5f) * 0.2f) + facing * ((unit(rng) - 0.5f) * 0.25f);
        const float build = 1.15f + 0.25f * unit(rng);
        const Mat4 m = glm::translate(Mat4(1), feet) * glm::mat4_cast(turn);
        const Color shirt = Color::FromHex(kShirts[rng() % std::size(kShirts)]);
        const Color skin = Color::FromHex(kSkins[rng() % std::size(kSkins)]);
        const Color hair = Color::FromHex(kHair[rng() % std::size(kHair)]);
        const float body = 0.72f * build, head = 0.4f * build;
        Figure(b, m, {0.74f * build, body, 0.5f}, shirt, Shade(shirt, 1.08f));
        Figure(b, m * glm::translate(Mat4(1), Vec3{0, body, 0.04f}), {head * 0.9f, head, head * 0.9f}, skin,
               hair);
        if (unit(rng) < kArmsUp) {
            for (float x : {-1.0f, 1.0f})
                Figure(b, m * glm::translate(Mat4(1), Vec3{x * 0.33f * build, body * 0.7f, 0.05f}),
                       {0.16f, 0.75f, 0.16f}, shirt, skin);
        }
        ++seated;
    }
    return seated;
}

}  // namespace content

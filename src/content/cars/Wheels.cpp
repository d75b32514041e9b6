#include "content/cars/Wheels.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/cars/MeshKit.h"

namespace content {
namespace {

constexpr int kSegments = 12;

/// A spoke from the hub out to the rim in the wheel's face, at `angle` (radians) around the axle.
void Spoke(MeshKit& kit, float x, float from, float to, float angle, float width, float depth, Color color,
           float twist = 0) {
    const Vec3 radial(0, std::cos(angle), std::sin(angle));
    const Vec3 across(0, -std::sin(angle), std::cos(angle));
    const Vec3 normal = glm::normalize(Vec3(1, 0, 0) + across * twist);
    const Vec2 outline[] = {{from, -width / 2}, {to, -width * 0.35f}, {to, width * 0.35f}, {from, width / 2}};
    kit.Slab(outline, depth, FrameFacing({x, 0, 0}, normal, radial), color);
}

struct RimStyle {
    Color face;  ///< The rim's main colour.
    Color hub;
    float dish;  ///< How far the face is sunk into the tyre, as a share of the width.
};

constexpr RimStyle kStyles[kWheelDesignCount] = {
    {{0.82f, 0.84f, 0.88f, 1}, {0.95f, 0.95f, 0.97f, 1}, 0.18f},  // five-spoke, silver
    {{0.96f, 0.96f, 0.94f, 1}, {0.85f, 0.1f, 0.12f, 1}, 0.05f},   // disc, white with a red cap
    {{0.95f, 0.75f, 0.25f, 1}, {0.98f, 0.88f, 0.5f, 1}, 0.15f},   // multi-spoke, gold
    {{0.9f, 0.92f, 0.95f, 1}, {0.12f, 0.12f, 0.14f, 1}, 0.35f},   // deep dish, chrome lip, black centre
    {{0.9f, 0.92f, 0.95f, 1}, {0.95f, 0.95f, 0.97f, 1}, 0.2f},    // wire
    {{0.85f, 0.87f, 0.9f, 1}, {0.2f, 0.22f, 0.25f, 1}, 0.1f},     // turbine
    {{0.85f, 0.12f, 0.12f, 1}, {0.92f, 0.93f, 0.95f, 1}, 0.12f},  // steel wheel, red, chrome cap
};

}  // namespace

WheelMeshes BuildWheel(int design, float radius, float width) {
    if (design < 0 || design >= kWheelDesignCount) {
        throw std::out_of_range("wheel design " + std::to_string(design) + " is not 0 to 6");
    }
    const RimStyle& style = kStyles[design];
    const float w = width / 2, rimR = radius * 0.64f;

    auto tyre = std::make_shared<engine::Mesh>();
    {
        MeshKit kit(*tyre);
        // From the inner bead up the sidewall, over the tread with rounded shoulders, down to the outer bead.
        std::vector<Vec2> profile{{-w * 0.85f, rimR * 0.92f}};
        const int shoulder = 2;
        for (int k = 0; k <= shoulder; ++k) {
            const float t = engine::kPi / 2 * k / shoulder;
            profile.push_back(
                {-w + w * 0.22f * (1 - std::cos(t)), radius - radius * 0.12f * (1 - std::sin(t))});
        }
        for (int k = shoulder; k >= 0; --k) {
            const float t = engine::kPi / 2 * k / shoulder;
            profile.push_back(
                {w - w * 0.22f * (1 - std::cos(t)), radius - radius * 0.12f * (1 - std::sin(t))});
        }
        profile.push_back({w * 0.85f, rimR * 0.92f});
        kit.Lathe(profile, 20);
        tyre->Changed();
    }

    auto rim = std::make_shared<engine::Mesh>();
    MeshKit kit(*rim);
    const float face = w - width * style.dish;
    // The barrel, hidden in the tyre, then the lip and the face sloping in to the hub. Lathe
    // profiles keep the outside on their left, so the face looks out along +x.
    const Vec2 barrel[] = {{-w * 0.8f, 0},    {-w * 0.8f, rimR * 0.95f}, {w, rimR * 0.95f},
                           {w, rimR * 0.85f}, {face, rimR * 0.78f},      {face, 0}};
    const Color dark{0.16f, 0.16f, 0.18f, 1};
    const bool openFace = design == 0 || design == 2 || design == 4 || design == 5;
    if (openFace) {
        // A dark well behind the spokes; the lip stays bright.
        const Vec2 lip[] = {{w * 0.9f, rimR * 0.95f},
                            {w, rimR * 0.95f},
                            {w, rimR * 0.85f},
                            {face, rimR * 0.78f},
                            {face, rimR * 0.7f}};
        kit.Lathe(lip, 20, Mat4(1), style.face);
        const Vec2 well[] = {{face - 0.12f, rimR * 0.8f}, {face - 0.12f, 0}};
        kit.Lathe(well, kSegments, Mat4(1), dark);
    } else {
        kit.Lathe(barrel, 20, Mat4(1), style.face);
    }
    const float hubR = rimR * 0.22f;
    const Vec2 hub[] = {
        {face - 0.1f, hubR}, {face + 0.04f, hubR}, {face + 0.1f, hubR * 0.6f}, {face + 0.1f, 0}};
    kit.Lathe(hub, kSegments, Mat4(1), style.hub);

    switch (design) {
        case 0:
            for (int k = 0; k < 5; ++k)
                Spoke(kit, face, hubR * 0.6f, rimR * 0.92f, 2 * engine::kPi * k / 5, rimR * 0.42f, 0.12f,
                      style.face);
            break;
        case 1: {  // a ring of vents on the disc
            for (int k = 0; k < 6; ++k) {
                const float a = 2 * engine::kPi * k / 6;
                const Vec3 c(face + 0.01f, rimR * 0.6f * std::cos(a), rimR * 0.6f * std::sin(a));
                kit.Ellipsoid(FrameFacing(c, {1, 0, 0}, {0, std::cos(a), std::sin(a)}),
                              {rimR * 0.12f, rimR * 0.07f, 0.02f}, 3, dark);
            }
            break;
        }
        case 2:
            for (int k = 0; k < 10; ++k)
                Spoke(kit, face, hubR * 0.7f, rimR * 0.92f, 2 * engine::kPi * k / 10, rimR * 0.16f, 0.08f,
                      style.face);
            break;
        case 3: {  // deep dish: four bolts round a black centre
            for (int k = 0; k < 4; ++k) {
                const float a = 2 * engine::kPi * k / 4 + 0.4f;
                const Vec3 c(face, rimR * 0.42f * std::cos(a), rimR * 0.42f * std::sin(a));
                kit.Tube(c, c + Vec3(0.06f, 0, 0), rimR * 0.06f, 6, style.face);
            }
            const Vec2 centre[] = {{face + 0.01f, rimR * 0.6f}, {face + 0.01f, 0}};
            kit.Lathe(centre, kSegments, Mat4(1), style.hub);
            break;
        }
        case 4:  // wire: crossed thin spokes
            for (int k = 0; k < 12; ++k) {
                const float a = 2 * engine::kPi * k / 12;
                const float b = a + (k % 2 ? 0.5f : -0.5f);
                kit.Tube({face - 0.1f, hubR * std::cos(a), hubR * std::sin(a)},
                         {face - 0.04f, rimR * 0.92f * std::cos(b), rimR * 0.92f * std::sin(b)}, 0.03f, 3,
                         style.face);
            }
            break;
        case 5:
            for (int k = 0; k < 8; ++k)
                Spoke(kit, face, hubR, rimR * 0.92f, 2 * engine::kPi * k / 8, rimR * 0.3f, 0.04f, style.face,
                      0.7f);
            break;
        case 6: {  // steel wheel: holes round a chrome cap
            for (int k = 0; k < 5; ++k) {
                const float a = 2 * engine::kPi * k / 5;
                const Vec3 c(face + 0.005f, rimR * 0.58f * std::cos(a), rimR * 0.58f * std::sin(a));
                kit.Ellipsoid(FrameFacing(c, {1, 0, 0}, {0, 1, 0}), {rimR * 0.1f, rimR * 0.1f, 0.02f}, 3,
                              dark);
            }
            const Vec2 cap[] = {{face, rimR * 0.36f}, {face + 0.08f, rimR * 0.3f}, {face + 0.12f, 0}};
            kit.Lathe(cap, kSegments, Mat4(1), style.hub);
            break;
        }
        default:
            break;
    }
    rim->Changed();
    return {tyre, rim};
}

}  // namespace content

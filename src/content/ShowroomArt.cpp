#include "content/ShowroomArt.h"

#include <array>
#include <cmath>

#include "content/Theme.h"
#include "content/cars/MeshKit.h"

namespace content {
namespace {

constexpr int kSegments = 72;    ///< Around the drum: smooth at 4K.
constexpr float kDepth = 0.7f;   ///< Of the drum, below its top.
constexpr float kBevel = 0.18f;  ///< Of its top edge.
constexpr float kRailWidth = 0.16f;

/// Points round a circle of `radius` in the z = 0 plane, the first repeated at the end.
std::array<Vec2, kSegments + 1> Circle(float radius) {
    std::array<Vec2, kSegments + 1> points{};
    for (int i = 0; i <= kSegments; ++i) {
        const float a = 2 * engine::kPi * static_cast<float>(i) / kSegments;
        points[size_t(i)] = {radius * std::cos(a), radius * std::sin(a)};
    }
    return points;
}

/// Turns the kit's x-axis lathes and z-facing plates so that they stand on the upright axis.
const Mat4 kUpright = glm::rotate(Mat4(1), engine::kPi / 2, Vec3{0, 0, 1});
const Mat4 kFlat = glm::rotate(Mat4(1), -engine::kPi / 2, Vec3{1, 0, 0});

}  // namespace

TurntableMeshes BuildTurntable() {
    TurntableMeshes meshes{std::make_shared<Mesh>(), std::make_shared<Mesh>()};
    MeshKit deck(*meshes.deck);
    // From the floor up the side, round the bevel and in across the top to the axis.
    const float r = kTurntableRadius;
    const Vec2 profile[] = {{-kDepth, r + kBevel * 0.4f},
                            {-kBevel, r + kBevel * 0.4f},
                            {-kBevel * 0.3f, r + kBevel * 0.1f},
                            {0, r - kBevel * 0.4f},
                            {0, 0}};
    deck.Lathe(profile, kSegments, kUpright);
    meshes.deck->Changed();

    MeshKit rail(*meshes.rail);
    const Mat4 top = glm::translate(Mat4(1), Vec3{0, 0.01f, 0}) * kFlat;
    for (float ring : {r - 0.55f, r - 1.05f}) {
        const auto points = Circle(ring);
        rail.Stroke(points, kRailWidth, top, theme::kRail);
    }
    const auto lane = Circle(r - 0.8f);
    rail.Stroke(lane, kRailWidth * 0.45f, top, theme::kSelected);
    meshes.rail->Changed();
    return meshes;
}

engine::MeshPtr BuildGlow() {
    auto mesh = std::make_shared<Mesh>();
    MeshKit kit(*mesh);
    constexpr int kRings = 6;
    const uint32_t centre = kit.Add({0, 0, 0}, {0, 0, 1}, {1, 1, 1, 1});
    for (int ring = 1; ring <= kRings; ++ring) {
        const float t = static_cast<float>(ring) / kRings;
        const float alpha = (1 - t) * (1 - t);
        for (int i = 0; i < kSegments / 3; ++i) {
            const float a = 2 * engine::kPi * static_cast<float>(i) / (kSegments / 3);
            kit.Add({t * std::cos(a), t * std::sin(a), 0}, {0, 0, 1}, {1, 1, 1, alpha});
        }
    }
    constexpr int kAround = kSegments / 3;
    for (int i = 0; i < kAround; ++i) kit.Tri(centre, centre + 1 + i, centre + 1 + (i + 1) % kAround);
    kit.Grid(centre + 1, kRings, kAround, true);
    mesh->Changed();
    return mesh;
}

}  // namespace content

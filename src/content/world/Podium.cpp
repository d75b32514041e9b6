#include "content/world/Podium.h"

#include "content/track/MeshBuilder.h"

namespace content {

using engine::Color;
using engine::Vec3;

namespace {

constexpr float kCarHeight = 1.7f;  ///< Of a car's origin above what it stands on.
constexpr float kStepWidth = 5.8f;  ///< Along z, one car wide with room.
constexpr float kStepDepth = 10;    ///< Along x, one car long with room.

struct Step {
    float z;       ///< Centre.
    float height;  ///< Top.
    unsigned face;
};

// Second on the camera's left, first in the middle, third on its right; the camera looks along +x.
constexpr Step kSteps[3] = {{2.5f, 3.0f, 0xf2c230}, {8.5f, 2.0f, 0xc8ccd4}, {-3.5f, 1.2f, 0xd0844a}};
constexpr float kFourthZ = -10.0f;

engine::Mat4 At(Vec3 p) {
    return glm::translate(engine::Mat4(1), p);
}

/// A numeral of blocky strokes on the step's front, facing -x.
void Numeral(MeshBuilder& b, int n, Vec3 centre, Color color) {
    const float s = 0.28f;
    auto bar = [&](float y0, float z0, float y1, float z1) {
        b.Box(At(centre + Vec3{-0.03f, (y0 + y1) * 0.5f, (z0 + z1) * 0.5f}),
              {0.08f, std::abs(y1 - y0) + s, std::abs(z1 - z0) + s}, color);
    };
    // Strokes on a 2 × 3 grid, z to the right as the camera sees it is -z.
    const float w = 0.45f, h = 0.7f;
    if (n == 1) bar(-h, 0, h, 0);
    if (n == 2) {
        bar(h, w, h, -w), bar(h, -w, 0, -w), bar(0, -w, 0, w), bar(0, w, -h, w), bar(-h, w, -h, -w);
    }
    if (n == 3) {
        bar(h, w, h, -w), bar(0, w, 0, -w), bar(-h, w, -h, -w), bar(h, -w, -h, -w);
    }
}

}  // namespace

PodiumArt BuildPodiumArt() {
    auto paintMesh = std::make_shared<engine::Mesh>();
    MeshBuilder b(*paintMesh);
    PodiumArt art;
    // A low plinth under everything, with a red carpet towards the camera.
    b.Box(At({0, 0.15f, 2.5f}), {kStepDepth + 6, 0.3f, 30}, Color::FromHex(0x3a3d46));
    b.Box(At({-14, 0.05f, 2.5f}), {18, 0.1f, 6}, Color::FromHex(0xc02a2a));
    for (int i = 0; i < 3; ++i) {
        const Step& s = kSteps[i];
        const Color top = Color::FromHex(0xf2f2ee);
        b.Box(At({0, 0.3f + s.height / 2, s.z}), {kStepDepth, s.height, kStepWidth}, top);
        // A coloured band on the front and the place's numeral.
        const Color band = Color::FromHex(s.face);
        b.Box(At({-kStepDepth / 2 - 0.02f, 0.3f + s.height * 0.5f, s.z}),
              {0.06f, s.height * 0.8f, kStepWidth - 0.6f}, band);
        Numeral(b, i + 1, {-kStepDepth / 2 - 0.08f, 0.3f + s.height * 0.5f, s.z}, Color::FromHex(0x1a1c22));
        art.spots[i] = {0, 0.3f + s.height + kCarHeight, s.z};
    }
    art.spots[3] = {0, 0.3f + kCarHeight, kFourthZ};
    // The banner behind: two posts and a chequered board.
    const float bx = kStepDepth / 2 + 3;
    for (float z : {-13.0f, 18.0f}) b.Box(At({bx, 6, z}), {0.8f, 12, 0.8f}, Color::FromHex(0xe23a2a));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 30; ++col) {
            const bool dark = (row + col) % 2 != 0;
            b.Box(At({bx, 8.5f + static_cast<float>(row), -12.0f + static_cast<float>(col) + 0.5f}),
                  {0.3f, 1, 1}, dark ? Color::FromHex(0x16161a) : Color::FromHex(0xf6f6f2));
        }
    }
    b.Box(At({bx, 4.8f, 2.5f}), {0.3f, 4.8f, 30}, Color::FromHex(0x2f5fc8));
    paintMesh->Changed();
    static const engine::MaterialPtr material = engine::Material::MakeLit({1, 1, 1, 1}, 0.3f);
    art.parts.push_back({paintMesh, material});
    art.areaMin = {-62, -16};
    art.areaMax = {bx + 4, 21};
    return art;
}

}  // namespace content

#pragma once
// A measured scene: a field of static pieces and a few moving ones, drawn at 1280x720 off-screen.
// The benchmark program and a disabled test call it.

#include <chrono>

#include "Shapes.h"

namespace shapes {

struct DrawBenchResult {
    double framesPerSecond = 0;
    int drawCalls = 0;
    int64_t triangles = 0;       ///< Drawn in the last frame.
    int64_t sceneTriangles = 0;  ///< In the whole scene.
    std::string renderer;
};

/// Draws `frames` frames of `staticPieces` static spheres (324 triangles each, four materials)
/// and `movingPieces` moving ones, after one frame to upload and merge.
inline DrawBenchResult MeasureDrawing(int staticPieces = 1000, int movingPieces = 4, int frames = 120,
                                      glm::ivec2 size = {1280, 720}) {
    using namespace engine;
    DrawBenchResult result;
    Engine engine{std::make_unique<ManualClock>()};
    auto context = GraphicsContext::CreateHeadless(size.x, size.y);
    if (!context) return result;
    RenderSystem renderer(*context);
    result.renderer = context->RendererName();
    Lighting::Current() = {};

    const int columns = 40;
    const float spacing = 3;
    const float depth = spacing * (staticPieces / columns + 1);
    PlaceCamera({0, 25, -20}, {0, 0, depth * 0.4f});
    Place("Ground", Ground(400), Material::MakeLit(Color::FromHex(0x5a8a4a), 0.05f), {0, 0, 100}).isStatic =
        true;
    result.sceneTriangles += 2;
    auto piece = Sphere(9);
    const MaterialPtr materials[] = {
        Material::MakeLit(Color::FromHex(0xd83a2e), 0.5f), Material::MakeLit(Color::FromHex(0x2e6ad8), 0.8f),
        Material::MakeLit(Color::FromHex(0xf2c230), 0.3f), Material::MakeLit(Color::FromHex(0xe8e0d0), 0.2f)};
    for (int i = 0; i < staticPieces; ++i) {
        const Vec3 at((i % columns - columns / 2) * spacing, 1, (i / columns) * spacing);
        MeshRenderer& r = Place("Piece", piece, materials[i % 4], at);
        r.Object().SetLocalScale(Vec3(2));
        r.isStatic = true;
        result.sceneTriangles += static_cast<int64_t>(piece->TriangleCount());
    }
    auto car = Sphere(24);
    std::vector<Object*> moving;
    for (int i = 0; i < movingPieces; ++i) {
        moving.push_back(&Place("Car", car, materials[i % 4], {0, 2, 0}).Object());
        result.sceneTriangles += static_cast<int64_t>(car->TriangleCount());
    }

    auto step = [&](int frame) {
        for (size_t i = 0; i < moving.size(); ++i) {
            const float a = frame * 0.05f + static_cast<float>(i) * 1.5f;
            moving[i]->SetPosition({std::cos(a) * 20, 2, 30 + std::sin(a) * 20});
        }
        renderer.Draw();
    };
    step(0);
    const auto start = std::chrono::steady_clock::now();
    for (int f = 1; f <= frames; ++f) step(f);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.framesPerSecond = frames / seconds;
    result.drawCalls = renderer.LastFrameStats().drawCalls;
    result.triangles = renderer.LastFrameStats().triangles;
    engine.Shutdown();
    return result;
}

}  // namespace shapes

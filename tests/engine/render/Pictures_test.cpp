// Pictures for people to look at, not checks: run with --gtest_also_run_disabled_tests and
// RAVOLT_PICTURE_DIR set to a folder.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>

#include "RenderBench.h"
#include "Shapes.h"
#include "engine/render/Font.h"

using namespace engine;
using namespace shapes;

namespace {

std::string PictureDir() {
    const char* dir = std::getenv("RAVOLT_PICTURE_DIR");
    return dir ? dir : "/tmp";
}

/// An orthographic camera whose world units are screen pixels, origin bottom left.
Camera& PlaceGuiCamera(Vec2 screen) {
    Camera& gui = PlaceCamera({screen.x / 2, screen.y / 2, -10}, {screen.x / 2, screen.y / 2, 0});
    gui.projection = Camera::Projection::Orthographic;
    // orthoSize is half of the visible height: with 720 pixels it is 360 about a centre at y =
    // 360, so y runs from 0 to 720.
    gui.orthoSize = screen.y / 2;
    // Clearing depth but not colour lets the panel and the text land on top of the scene already
    // drawn. This needs the scene's camera to come first, so its depth must stay below the 10 set
    // here.
    gui.clear = Camera::Clear::DepthOnly;
    gui.depth = 10;
    gui.nearClip = 0.1f;
    gui.farClip = 100;
    return gui;
}

MeshRenderer& PlaceText(FontStyle style, std::string_view text, TextLayout layout, Vec2 topLeft,
                        Color color) {
    auto font = Font::Get(style);
    auto mesh = std::make_shared<Mesh>();
    // The text is laid out before the atlas is taken, since Build may add glyphs and grow it. The
    // mesh hangs down from its own y = 0, so placing it at topLeft puts the top of the first line
    // there.
    font->Build(text, layout, *mesh, color);
    auto material = std::make_shared<Material>();
    material->shading = Shading::Text;
    material->texture = font->Atlas();
    return Place("Text", mesh, material, {topLeft.x, topLeft.y, 0});
}

TEST(Pictures, DISABLED_LitSceneWithText) {
    Engine engine{std::make_unique<ManualClock>()};
    auto context = GraphicsContext::CreateHeadless(1280, 720);
    ASSERT_TRUE(context);
    RenderSystem renderer(*context);
    Lighting::Current() = {};

    PlaceCamera({-4, 4.5f, -9}, {0, 0.8f, 0});
    auto grid = std::vector<uint8_t>(64 * 64 * 4);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Makes squares of 8 texels: x = 8, y = 0 gives 1 and is dark, while x = 8, y = 8
            // gives 2 % 2 = 0 and is light.
            const bool dark = ((x / 8) + (y / 8)) % 2;
            const uint8_t v = dark ? 150 : 200;
            std::copy_n(std::array<uint8_t, 4>{v, v, v, 255}.data(), 4, &grid[(y * 64 + x) * 4]);
        }
    }
    auto ground = Material::MakeLit(Color::FromHex(0x6a9a5a), 0.05f);
    ground->texture = Texture::FromPixels(64, 64, grid, {.repeat = true});
    ground->tiling = {300, 300};
    Place("Ground", Ground(3000), ground, {0, 0, 0});
    // The y of a solid in this scene is half its height, which stands it on the ground at y = 0:
    // 0.8 for this cube of 1.6.
    Place("Red cube", Cube(1.6f), Material::MakeLit(Color::FromHex(0xd83a2e), 0.5f), {-1.5f, 0.8f, 0},
          {0, 30, 0});
    Place("Blue sphere", Sphere(), Material::MakeLit(Color::FromHex(0x2e6ad8), 0.9f), {1.2f, 0.9f, -0.5f})
        .Object()
        .SetLocalScale(Vec3(1.8f));
    Place("Yellow sphere", Sphere(), Material::MakeLit(Color::FromHex(0xf2c230), 0.3f), {3.2f, 0.5f, 1.5f});
    Place("Grey block", Cube(1), Material::MakeLit(Color::FromHex(0x888888), 0.1f), {0, 0.25f, 3})
        .Object()
        .SetLocalScale({6, 0.5f, 1});
    for (int i = 0; i < 30; ++i) {
        // The row runs off into the distance, from x = -30, z = 40 to x = 144, z = 388, which puts
        // small, far edges in the picture.
        Place("Pillar", Cube(1), Material::MakeLit(Color::FromHex(0xe8e0d0), 0.2f),
              {-30.0f + i * 6, 2, 40.0f + i * 12})
            .Object()
            .SetLocalScale({1.5f, 4, 1.5f});
    }
    auto glass = Material::MakeUnlit(Color::FromHex(0x30c0ff, 0.45f));
    Place("Glass", Panel(2, 1.5f), glass, {-0.3f, 1.2f, -2.5f});

    const Vec2 screen(1280, 720);
    PlaceGuiCamera(screen);
    auto panel = Material::MakeUnlit(Color::FromHex(0x14213d, 0.85f));
    panel->shading = Shading::Sprite;
    // The position is the panel's centre, so half the size is added to the margin: it keeps 24
    // pixels from the left and top edges and covers x from 24 to 544.
    Place("Panel", Panel(520, 250), panel, {24 + 260, 720 - 24 - 125, 0});
    PlaceText(FontStyle::BoldItalic, "RAVOLT GRAND PRIX", {.size = 56}, {44, 700}, {1, 1, 1, 1});
    PlaceText(FontStyle::Regular, "Lap 2/5   Best 1:05.25", {.size = 28, .tabularFigures = true}, {44, 630},
              Color::FromHex(0xffa030));
    PlaceText(FontStyle::Regular, "Zoë Ångström · Σωκράτης · Фёдор Жуков", {.size = 22}, {44, 590},
              {1, 1, 1, 1});
    PlaceText(FontStyle::Bold, "Small label 12 px: The quick brown fox jumps", {.size = 12}, {44, 556},
              {1, 1, 1, 1});
    PlaceText(FontStyle::Regular, "Missing glyph: \u2603 box, wrapped text that runs on past the panel edge.",
              {.size = 18, .maxWidth = 460}, {44, 536}, {0.8f, 0.85f, 1, 1});
    // Right alignment needs a width to align in: 850 + 400 puts the number's right end at x =
    // 1250.
    PlaceText(FontStyle::Black, "120", {.size = 160, .align = TextAlign::Right, .maxWidth = 400}, {850, 200},
              Color::FromHex(0xffffff, 0.9f));

    renderer.Draw();
    const Image image = renderer.Capture();
    ASSERT_TRUE(image.SavePng(PictureDir() + "/render-scene.png"));
    const auto stats = renderer.LastFrameStats();
    std::printf("draw calls %d, triangles %lld\n", stats.drawCalls, static_cast<long long>(stats.triangles));
    engine.Shutdown();
}

TEST(Pictures, DISABLED_TextSizes) {
    Engine engine{std::make_unique<ManualClock>()};
    auto context = GraphicsContext::CreateHeadless(640, 400);
    ASSERT_TRUE(context);
    RenderSystem renderer(*context);
    Camera& gui = PlaceGuiCamera({640, 400});
    gui.clear = Camera::Clear::Color;
    gui.background = Color::FromHex(0x14213d);
    auto light = Material::MakeUnlit(Color::FromHex(0xf4f1ea));
    light->shading = Shading::Sprite;
    // Centred at 480 with a width of 320, it covers the right half, where the dark text goes.
    Place("Light half", Panel(320, 400), light, {480, 200, 0});
    float y = 392;
    for (float size : {10.0f, 13.0f, 16.0f, 20.0f, 28.0f, 40.0f, 64.0f, 110.0f}) {
        // The sentence would outgrow the 320 pixel column at large sizes, so from 30 up three
        // characters take its place.
        const std::string text = size < 30 ? fmt::format("{:.0f}px Quick brown fox 0123", size) : "Ag8";
        PlaceText(FontStyle::Regular, text, {.size = size}, {8, y}, {1, 1, 1, 1});
        PlaceText(FontStyle::Bold, text, {.size = size}, {328, y}, Color::FromHex(0x14213d));
        // The eight sizes add up to 301, so the lines use about 331 of the 392 pixels below the
        // first top edge.
        y -= size * 1.1f;
    }
    const Image image = renderer.Capture();
    ASSERT_TRUE(image.SavePng(PictureDir() + "/render-text.png"));
    engine.Shutdown();
}

}  // namespace

namespace {

// The drawing benchmark: run with --gtest_also_run_disabled_tests, in a release build.
TEST(DrawBench, DISABLED_StaticFieldAt720p) {
    const shapes::DrawBenchResult r = shapes::MeasureDrawing();
    ASSERT_GT(r.framesPerSecond, 0) << "no headless context";
    // The casts match %lld, which needs exactly long long whatever integer type the counts have.
    std::printf("%s: %.1f frames/s, %d draw calls, %lld of %lld triangles drawn\n", r.renderer.c_str(),
                r.framesPerSecond, r.drawCalls, static_cast<long long>(r.triangles),
                static_cast<long long>(r.sceneTriangles));
}

}  // namespace

// What the garage's 2D layer costs to draw, for people to read (disabled): the garage drawn off-screen
// with its canvases and without, the difference being the panels, cards, buttons and text; and again
// with the cards' edges drawn whole under their faces.
//   scenes_tests --gtest_also_run_disabled_tests --gtest_filter=GarageDrawing*

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "ScenePictures.h"
#include "core/GlobalInfo.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Sprite.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "race/garage/Functionality_CarSetup.h"
#include "scenes/garage/CarSetupScene.h"

namespace {

constexpr int kFrames = 60;

/// Milliseconds a drawn frame takes, the last of `kFrames`, and the draw calls of the last.
struct Drawing {
    double ms = 0;
    int drawCalls = 0;
};

Drawing Draw(engine::RenderSystem& renderer) {
    renderer.Draw();  // uploads what changed
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) renderer.Draw();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return {took.count() / kFrames, renderer.LastFrameStats().drawCalls};
}

void Measure(int width, int height) {
    HeadlessScene garage(width, height, "garage-drawing");
    ASSERT_TRUE(garage.Ready());
    GlobalInfo::Reset();
    GlobalInfo::PlayerPrefsLoaded = true;
    garage.Open(Functionality_CarSetup::kSceneName, scenes::BuildCarSetup, 120);
    engine::RenderSystem& renderer = *garage.renderer;
    const Drawing all = Draw(renderer);
    // The same frame with every card's edge drawn whole under its face, as before faces hid their middles.
    for (const auto& root : engine::World::Current().Roots()) {
        for (auto* sprite : root->GetComponentsInChildren<engine::gui::Sprite>(true)) sprite->coveredBy = {};
    }
    garage.Frames(1);
    const Drawing whole = Draw(renderer);
    for (engine::gui::Canvas* canvas : engine::gui::Canvas::All()) canvas->camera->SetEnabled(false);
    const Drawing scene = Draw(renderer);
    std::printf("%s\n", fmt::format("garage {}x{} on {}: {:.2f} ms a frame, {:.2f} without its canvases; "
                                    "2D layer {:.2f} ms ({:.2f} with whole card edges), {} draw calls",
                                    width, height, garage.context->RendererName(), all.ms, scene.ms,
                                    all.ms - scene.ms, whole.ms - scene.ms, all.drawCalls - scene.drawCalls)
                            .c_str());
    GlobalInfo::PlayerPrefsLoaded = false;
}

}  // namespace

TEST(GarageDrawing, DISABLED_TwoDLayer) {
    for (auto [w, h] : {std::pair{800, 480}, {1280, 720}, {1920, 1080}}) Measure(w, h);
}

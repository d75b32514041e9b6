// What the garage's 2D layer costs to draw, for people to read (disabled): the garage drawn off-screen
// with its canvases and without, the difference being the panels, cards, buttons and text; and again
// with the cards' edges drawn whole under their faces.
//   scenes_tests --gtest_also_run_disabled_tests --gtest_filter=GarageDrawing*

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "TempDir.h"
#include "core/GlobalInfo.h"
#include "core/store/PlayerPrefsX.h"
#include "core/store/SaveFile.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/Sprite.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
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
    const TempDir store("garage-drawing");
    auto ownedClock = std::make_unique<engine::ManualClock>();
    engine::ManualClock& clock = *ownedClock;
    engine::Engine engine{std::move(ownedClock)};
    auto context = engine::GraphicsContext::CreateHeadless(width, height);
    ASSERT_TRUE(context);
    engine::RenderSystem renderer(*context);
    engine::gui::GuiSystem gui;
    engine.AddSystem(gui);
    engine::Camera::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>((store / "database.json").string()));
    GlobalInfo::Reset();
    GlobalInfo::PlayerPrefsLoaded = true;
    engine::World::Current().RegisterScene(Functionality_CarSetup::kSceneName, scenes::BuildCarSetup);
    engine::World::Current().LoadScene(Functionality_CarSetup::kSceneName);
    for (int i = 0; i < 120; ++i) {
        clock.Advance(1.0 / 60);
        engine.RunFrame();
    }
    const Drawing all = Draw(renderer);
    // The same frame with every card's edge drawn whole under its face, as before faces hid their middles.
    for (const auto& root : engine::World::Current().Roots()) {
        for (auto* sprite : root->GetComponentsInChildren<engine::gui::Sprite>(true)) sprite->coveredBy = {};
    }
    clock.Advance(1.0 / 60);
    engine.RunFrame();
    const Drawing whole = Draw(renderer);
    for (engine::gui::Canvas* canvas : engine::gui::Canvas::All()) canvas->camera->SetEnabled(false);
    const Drawing scene = Draw(renderer);
    std::printf("%s\n", fmt::format("garage {}x{} on {}: {:.2f} ms a frame, {:.2f} without its canvases; "
                                    "2D layer {:.2f} ms ({:.2f} with whole card edges), {} draw calls",
                                    width, height, context->RendererName(), all.ms, scene.ms,
                                    all.ms - scene.ms, whole.ms - scene.ms, all.drawCalls - scene.drawCalls)
                            .c_str());
    engine.Shutdown();
    engine.RemoveSystem(gui);
    GlobalInfo::PlayerPrefsLoaded = false;
}

}  // namespace

TEST(GarageDrawing, DISABLED_TwoDLayer) {
    for (auto [w, h] : {std::pair{800, 480}, {1280, 720}, {1920, 1080}}) Measure(w, h);
}

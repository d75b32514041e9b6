#pragma once
// Pictures for people to look at, from the disabled picture tests: the folder they go to
// (RAVOLT_PICTURE_DIR, /tmp when unset), and a scene as the game builds it, drawn headless at a size.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "TempDir.h"
#include "core/store/PlayerPrefsX.h"
#include "core/store/SaveFile.h"
#include "engine/gui/GuiSystem.h"
#include "engine/host/Engine.h"
#include "engine/host/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

inline std::string PictureDir() {
    const char* dir = std::getenv("RAVOLT_PICTURE_DIR");
    return dir ? dir : "/tmp";
}

/// A scene as the game builds it, drawn headless at a size: the engine on a hand-moved clock with the GUI,
/// a renderer and a save store in a folder of its own (scenes write it). The player's state is the caller's.
class HeadlessScene {
public:
    HeadlessScene(int width, int height, const char* folder)
        : store_(folder), context(engine::GraphicsContext::CreateHeadless(width, height)) {
        if (context) renderer = std::make_unique<engine::RenderSystem>(*context);
        engine.AddSystem(gui);
        engine::Camera::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
        PlayerPrefsX::UseBackEnd(std::make_unique<PCMacStrategy>((store_ / "database.json").string()));
    }
    ~HeadlessScene() {
        engine.Shutdown();
        engine.RemoveSystem(gui);
        engine::Time::SetScale(1);
    }
    /// Whether there is a graphics context to draw with.
    bool Ready() const { return renderer != nullptr; }
    /// Opens scene `scene`, built by `build`, and runs `frames` frames.
    void Open(const std::string& scene, const std::function<void()>& build, int frames) {
        engine::World::Current().RegisterScene(scene, build);
        engine::World::Current().LoadScene(scene);
        Frames(frames);
    }
    /// Runs `n` frames of 1/60 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(1.0 / 60);
            engine.RunFrame();
        }
    }

private:
    const TempDir store_;

public:
    engine::ManualClock* clock = new engine::ManualClock;
    engine::Engine engine{std::unique_ptr<engine::Clock>(clock)};
    std::unique_ptr<engine::GraphicsContext> context;
    std::unique_ptr<engine::RenderSystem> renderer;
    engine::gui::GuiSystem gui;
};

/// Opens scene `scene`, built by `build`, on a headless screen `width` by `height`, runs `frames` frames
/// of 1/60 s and writes what it draws as "<name>_<width>x<height>.png" in PictureDir().
inline void ShootScene(const std::string& name, int width, int height, int frames, const std::string& scene,
                       const std::function<void()>& build) {
    HeadlessScene shot(width, height, "pictures");
    ASSERT_TRUE(shot.Ready());
    shot.Open(scene, build, frames);
    shot.renderer->Draw();
    ASSERT_TRUE(
        shot.renderer->Capture().SavePng(fmt::format("{}/{}_{}x{}.png", PictureDir(), name, width, height)));
}

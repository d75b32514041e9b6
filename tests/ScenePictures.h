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

/// Opens scene `scene`, built by `build`, on a headless screen `width` by `height` with the GUI and a
/// save store in a folder of the shot's own (scenes write it), runs `frames` frames of 1/60 s and writes
/// what it draws as "<name>_<width>x<height>.png" in PictureDir(). The player's state is the caller's.
inline void ShootScene(const std::string& name, int width, int height, int frames, const std::string& scene,
                       const std::function<void()>& build) {
    const TempDir store("pictures");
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
    engine::World::Current().RegisterScene(scene, build);
    engine::World::Current().LoadScene(scene);
    for (int i = 0; i < frames; ++i) {
        clock.Advance(1.0 / 60);
        engine.RunFrame();
    }
    renderer.Draw();
    ASSERT_TRUE(
        renderer.Capture().SavePng(fmt::format("{}/{}_{}x{}.png", PictureDir(), name, width, height)));
    engine.Shutdown();
    engine.RemoveSystem(gui);
    engine::Time::SetScale(1);
}

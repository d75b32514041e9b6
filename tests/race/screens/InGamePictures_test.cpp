// Pictures of the in-race screen as the race scenes build it, for people to look at (disabled;
// RAVOLT_PICTURE_DIR names the folder): the HUD, pause, results and the messages, at three sizes.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "TempDir.h"
#include "core/GlobalInfo.h"
#include "core/store/PlayerPrefsX.h"
#include "core/store/SaveFile.h"
#include "engine/gui/GuiSystem.h"
#include "engine/host/Engine.h"
#include "engine/host/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "scenes/race/InGameScreen.h"

namespace {

using engine::Object;

std::string PictureDir() {
    const char* dir = std::getenv("RAVOLT_PICTURE_DIR");
    return dir ? dir : "/tmp";
}

void Shoot(const std::string& name, int width, int height,
           const std::function<void(Navigation_InGame&)>& act) {
    // The results save the store: into a folder of the shot's own.
    const TempDir store("ingame-pictures");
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
    GlobalInfo::playerNameLoad = "ANA";
    GlobalInfo::difficulty = 1;
    GlobalInfo::Equipments[0] = 4;
    auto& world = engine::World::Current();
    world.RegisterScene("Pista03", [&] {
        // A light sky stands in for the race, so that the HUD shows over something bright.
        auto& sky = Object::Create("Race Camera").AddComponent<engine::Camera>();
        sky.clear = engine::Camera::Clear::Color;
        sky.background = engine::Color::FromHex(0x8fb6d9);
        sky.cullingMask = 1;
        act(scenes::BuildInGameScreen());
    });
    world.LoadScene("Pista03");
    for (int i = 0; i < 120; ++i) {
        clock.Advance(1.0 / 60);
        engine.RunFrame();
    }
    renderer.Draw();
    const engine::Image shot = renderer.Capture();
    ASSERT_TRUE(shot.SavePng(fmt::format("{}/ingame_{}_{}x{}.png", PictureDir(), name, width, height)));
    engine.Shutdown();
    engine.RemoveSystem(gui);
    engine::Time::SetScale(1);
}

void ShootAllSizes(const std::string& name, const std::function<void(Navigation_InGame&)>& act) {
    for (auto [w, h] : {std::pair{1280, 720}, {800, 480}, {2560, 1080}, {1024, 768}}) Shoot(name, w, h, act);
}

}  // namespace

TEST(InGamePictures, DISABLED_Screens) {
    ShootAllSizes("hud", [](Navigation_InGame& nav) {
        nav.InitializeInGame();
        nav.carReslotStatusOff->SetActive(true);
        nav.tapToReslot->SetActive(true);
        nav.semaforo->SetActive(true);
        nav.SkipTakes();
    });
    ShootAllSizes("pause", [](Navigation_InGame& nav) {
        nav.InitializeInGame();
        nav.SkipTakes();
        nav.inGamePanelManager->DismissAll(nav.PANEL_IN_GAME_PAUSE);
        nav.inGamePanelManager->BringPanel(nav.PANEL_IN_GAME_MAIN_POPUPS, false);
    });
    ShootAllSizes("results", [](Navigation_InGame& nav) {
        nav.SkipTakes();
        nav.CallEndGame();
        nav.SetRankInfo(2, true, 3);
    });
    ShootAllSizes("lost", [](Navigation_InGame& nav) {
        nav.SkipTakes();
        nav.inGamePanelManager->DismissAll(nav.PANEL_IN_GAME_LOST_CONNECTION_ERROR);
    });
    ShootAllSizes("sent", [](Navigation_InGame& nav) {
        nav.SkipTakes();
        nav.inGamePanelManager->DismissAll(nav.PANEL_IN_GAME_SEND_RECORD_FAIL);
    });
}

// Pictures of the in-race screen as the race scenes build it, for people to look at (disabled;
// RAVOLT_PICTURE_DIR names the folder): the HUD, pause, results and the messages, at three sizes.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ScenePictures.h"
#include "core/GlobalInfo.h"
#include "engine/render/Camera.h"
#include "scenes/race/InGameScreen.h"

namespace {

using engine::Object;

void Shoot(const std::string& name, int width, int height,
           const std::function<void(Navigation_InGame&)>& act) {
    GlobalInfo::playerNameLoad = "ANA";
    GlobalInfo::difficulty = 1;
    GlobalInfo::Equipments[0] = 4;
    ShootScene("ingame_" + name, width, height, 120, "Pista03", [&] {
        // A light sky stands in for the race, so that the HUD shows over something bright.
        auto& sky = Object::Create("Race Camera").AddComponent<engine::Camera>();
        sky.clear = engine::Camera::Clear::Color;
        sky.background = engine::Color::FromHex(0x8fb6d9);
        sky.cullingMask = 1;
        act(scenes::BuildInGameScreen());
    });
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

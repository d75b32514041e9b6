#pragma once
// The whole main menu as the scene lays it out: its screen, every panel, the car's stage and the track
// preview, bound to the behaviours whose methods the buttons call.

#include "scenes/kit/Screen.h"
#include "scenes/menu/CarStage.h"
#include "scenes/menu/MenuPanels.h"
#include "scenes/menu/TrackPreview.h"

namespace scenes::menu {

/// The behaviours the menu's controls call by name.
struct MenuTargets {
    engine::Behaviour* menu = nullptr;          ///< Navigation_MainMenu.
    engine::Behaviour* help = nullptr;          ///< Navigation_HowToPlay.
    engine::Behaviour* options = nullptr;       ///< Navigation_Options.
    engine::Behaviour* championship = nullptr;  ///< Navigation_RaceChampionship.
    engine::Behaviour* practice = nullptr;      ///< Navigation_RacePractice.
    engine::Behaviour* extra = nullptr;         ///< Navigation_RaceExtraTracks.
    engine::Behaviour* prompt = nullptr;        ///< Estrela, the rate-us prompt.
};

struct MenuScreen {
    kit::Screen screen;
    MainPanel main;
    RaceModePanel race;
    OptionsPanel options;
    HowToPlayPanel help;
    engine::Object* credits = nullptr;
    BrowserPanel championship, practice, extra;
    UnlockNotice notice;
    MenuDialogs dialogs;
    CarStage car;
    TrackPreviewRig preview;
};

/// Lays out the menu and binds its controls to the targets.
MenuScreen LayOutMenu(const MenuTargets& targets);

}  // namespace scenes::menu

#pragma once
// The references the main menu's behaviours take from its screen: panels, tabs, dots, labels, icons,
// the car's stands, the preview's camera and builder, the sample sound.

#include "menus/Estrela.h"
#include "menus/Functionality_Championship.h"
#include "menus/Functionality_ExtraTracks.h"
#include "menus/Functionality_Options.h"
#include "menus/Functionality_Practice.h"
#include "menus/Navigation_HowToPlay.h"
#include "menus/Navigation_MainMenu.h"
#include "menus/Navigation_Options.h"
#include "menus/Navigation_RaceChampionship.h"
#include "menus/Navigation_RaceExtraTracks.h"
#include "menus/Navigation_RacePractice.h"
#include "menus/TrackPreviewManager.h"
#include "scenes/menu/MenuScreen.h"

namespace scenes::menu {

/// The behaviours of the menu's scene.
struct MenuBehaviours {
    Navigation_MainMenu& menu;
    Navigation_HowToPlay& help;
    TrackPreviewManager& preview;
    Functionality_Options& optionsModel;
    Navigation_Options& options;
    Functionality_Championship& championshipModel;
    Navigation_RaceChampionship& championship;
    Functionality_Practice& practiceModel;
    Navigation_RacePractice& practice;
    Functionality_ExtraTracks& extraModel;
    Navigation_RaceExtraTracks& extra;
    Estrela& prompt;
};

/// Sets every reference of the behaviours from the laid-out screen.
void WireMenu(const MenuScreen& screen, MenuBehaviours& b);

}  // namespace scenes::menu

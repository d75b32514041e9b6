#pragma once
// The panels of the main menu as the scene lays them out, before its behaviours take their references:
// each builder makes one panel on the menu's screen, binds its buttons to the methods they call by name,
// and returns the parts that the behaviours refer to.

#include <array>
#include <string_view>

#include "core/kit/PagingMarker.h"
#include "core/kit/SimpleButtonHelper.h"
#include "engine/gui/Label.h"
#include "engine/gui/ShapeGraphic.h"
#include "engine/gui/Slider.h"
#include "engine/gui/Sprite.h"
#include "engine/gui/TextField.h"
#include "scenes/kit/Screen.h"

namespace scenes::menu {

/// PANEL_MAIN_MENU: the title, the big entries and the car.
struct MainPanel {
    engine::Object* panel = nullptr;
    engine::Object* hero = nullptr;        ///< Left clear for the car.
    SimpleButtonHelper* likeUs = nullptr;  ///< `facebookBTN`.
    SimpleButtonHelper* moreGames = nullptr;
};
/// The web entries are there whether or not their pages have addresses: the menu hides those without.
MainPanel BuildMainPanel(const kit::Screen& screen, engine::Behaviour& menu);

/// PANEL_MENU_RACE: the three race modes beside the car.
struct RaceModePanel {
    engine::Object* panel = nullptr;
    engine::Object* hero = nullptr;
};
RaceModePanel BuildRaceModePanel(const kit::Screen& screen, engine::Behaviour& menu);

/// PANEL_MENU_EXIT and PANEL_MENU_RATE_US: dialogs over the current panel.
struct MenuDialogs {
    engine::Object* exit = nullptr;
    engine::Object* exitHero = nullptr;  ///< Above the exit dialog's card, for the car.
    engine::Object* rateUs = nullptr;
};
/// `menu` takes the exit dialog's buttons, `prompt` (the rate-us prompt) the rate-us dialog's.
MenuDialogs BuildMenuDialogs(const kit::Screen& screen, engine::Behaviour& menu, engine::Behaviour& prompt);

/// PANEL_MENU_OPTIONS: camera and difficulty, volumes, name, the equipped car.
struct OptionsPanel {
    engine::Object* panel = nullptr;
    engine::Object* hero = nullptr;
    std::array<engine::gui::Sprite*, 3> camera{};      ///< Top, racer, perspective.
    std::array<engine::gui::Sprite*, 3> difficulty{};  ///< Easy, normal, hard.
    engine::gui::Slider* music = nullptr;
    engine::gui::Slider* effects = nullptr;
    engine::gui::Label* musicPercent = nullptr;
    engine::gui::Label* effectsPercent = nullptr;
    engine::gui::TextField* name = nullptr;
    engine::gui::Label* carName = nullptr;
    std::array<engine::gui::Layout*, 3> bars{};  ///< Acceleration, speed, grip: spans of their rails.
};
/// `options` takes the panel's buttons; `menu` nothing here (the panel's way back saves first).
OptionsPanel BuildOptionsPanel(const kit::Screen& screen, engine::Behaviour& options);

/// PANEL_MENU_HOW_TO_USE: two pages, each a picture of the game with its caption.
struct HowToPlayPanel {
    engine::Object* panel = nullptr;
    engine::Object* touchPage = nullptr;   ///< `gameplayTouch`.
    engine::Object* buttonPage = nullptr;  ///< `gameplayButton`.
    SimpleButtonHelper* next = nullptr;    ///< `btnNext`.
};
HowToPlayPanel BuildHowToPlayPanel(const kit::Screen& screen, engine::Behaviour& menu,
                                   engine::Behaviour& help);

/// PANEL_MENU_CREDITS.
engine::Object* BuildCreditsPanel(const kit::Screen& screen, engine::Behaviour& menu);

/// What one browser of the built-in tracks shows; the parts a browser lacks stay empty.
struct BrowserPanel {
    engine::Object* panel = nullptr;
    engine::Object* preview = nullptr;          ///< Left clear for the track's model.
    std::array<SimpleButtonHelper*, 3> tabs{};  ///< Novice, advanced, pro.
    std::array<engine::Object*, 3> tabArrows{};
    std::array<engine::Object*, 2> padlocks{};  ///< On the advanced and pro tabs.
    PagingMarker* dots = nullptr;
    engine::gui::Label* title = nullptr;
    engine::gui::Label* bestLap = nullptr;
    std::array<engine::Object*, 3> podium{};  ///< First, second, third.
    engine::Object* rankLocked = nullptr;     ///< The lock mark in place of the podium.
    engine::Object* infoLocked = nullptr;     ///< The lock mark over the track's details.
    SimpleButtonHelper* race = nullptr;
};

/// How a browser differs: its title, its methods, and what it shows.
struct BrowserLook {
    std::string_view name;   ///< Of the panel.
    std::string_view title;  ///< In its bar.
    int pages = 6;           ///< Dots at first.
    bool tabs = true;        ///< The three categories.
    bool details = true;     ///< Best lap and podium.
    bool locks = true;       ///< Lock marks.
    std::string_view pageUp, pageDown, startRace;
};
BrowserPanel BuildBrowserPanel(const kit::Screen& screen, engine::Behaviour& view, const BrowserLook& look);

/// The championship's notice of a newly opened category, on a panel manager of its own.
struct UnlockNotice {
    SimplePanelTransitionManager* manager = nullptr;
    engine::Object* panel = nullptr;
    engine::gui::Label* category = nullptr;  ///< `championshipCurrentDifficultyUnlocked`.
};
UnlockNotice BuildUnlockNotice(const kit::Screen& screen, engine::Behaviour& view);

}  // namespace scenes::menu

#pragma once
// The newer main menu, where start-up ends: the main panel, the choice of race mode and its browsers,
// the options, how to play, the credits, rate-us and like-us, the maker's site, the exit, and the
// screens of other scenes, reached through the loading scene. It owns the panel manager that every
// panel of the scene slides through, shows the player's car on its panels and opens the browser the
// prize scene asks for.

#include <string>
#include <string_view>

#include "core/kit/SimplePanelTransitionManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "menus/TrackPreviewManager.h"

/// The main menu (`Navigation_MainMenu`); a scene singleton.
class Navigation_MainMenu : public engine::Behaviour, public engine::SceneSingleton<Navigation_MainMenu> {
public:
    /// The scene the menu is.
    static constexpr const char* kSceneName = "Menu_Veyra_Mobile_New";
    /// Coins for liking the game's social page.
    static constexpr int kLikeUsCoins = 150;
    /// Game seconds between the menu seeing a show-browser flag and opening that browser.
    static constexpr double kShowBrowserDelay = 0.5;

    engine::Ref<SimplePanelTransitionManager> mainMenuPanelManager;  ///< Slides every panel of the scene.
    engine::Ref<engine::Object> PANEL_MAIN_MENU;                     ///< The first panel.
    engine::Ref<engine::Object> PANEL_MENU_RACE;                     ///< The choice of race mode.
    engine::Ref<engine::Object> PANEL_MENU_OPTIONS;
    engine::Ref<engine::Object> PANEL_MENU_RATE_US;
    engine::Ref<engine::Object> PANEL_MENU_CREDITS;
    engine::Ref<engine::Object> PANEL_MENU_HOW_TO_USE;
    engine::Ref<engine::Object> PANEL_MENU_EXIT;           ///< The exit confirmation.
    engine::Ref<engine::Object> facebookBTN;               ///< The like-us button.
    engine::Ref<engine::Object> moreGamesBTN;              ///< The maker's site; hidden without an address.
    engine::Ref<TrackPreviewManager> trackPreviewManager;  ///< The scene's 3D preview.
    engine::Ref<engine::Object> carModelPosition;          ///< The car on the main and race-mode panels.
    engine::Ref<engine::Object> carModelPositionExitGame;  ///< The car on the exit panel.
    bool canShowBanner = false;                            ///< The banner facade has a banner; it never has.
    bool showFeaturedBanner = false;                       ///< A featured app is offered; never.
    bool checkResponseFeaturedBanner = false;              ///< The featured app's answer was read.

    void CallMainMenu();
    void CallRaceMenu();
    void CallRacePractice();
    void CallRaceChampionship();
    void CallRaceExtraTracks();
    void CallRaceYourTracks();
    void CallRaceCommunity();
    void CallContest();
    void CallRanking();
    void CallCarSetup();
    void CallTrackEditor();
    void CallOptions();
    void CallHowToUse();
    void CallCredits();
    /// The rate-us pop-up over the current panel, the car out of sight; its buttons are the rate-us
    /// prompt's (`Estrela`), whose answers end on the main panel.
    void BringRateUsPopUp();
    /// Opens the store page, then the main panel.
    void CallRateUs();
    /// Opens the social page and hides the button; pays the like-us coins the first time only.
    void CallFacebookLikeUs();
    /// Opens the maker's site.
    void CallMoreGames();
    void CallExitGame();
    void ExitGame();
    /// The panel before; the car comes back when that leaves the main panel.
    void GoBack();
    /// A category-opened notice over the championship, Advanced first.
    void CallDifficultyUnlockedPanel();
    /// The championship the prize scene asks for: with the notice of the category just opened, if any.
    void CallChampionshipFromPrize();
    void ShowBanner();

    /// The race-mode choice as `CallRaceMenu` brings it, for the browsers' back buttons; nothing without
    /// a menu.
    static void BringRaceMenu();

    const engine::CallTable& Calls() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// The player's car at `anchor` (the display's own place without one), its lights on or off.
    static void ShowCarModel(engine::Object* anchor, bool flares = true);
    /// The car model out of sight.
    static void HideCarModel();
    /// Opens a configured page; false, opening nothing, when no address is set. The device logs a page
    /// it cannot open.
    static bool OpenPage(const std::string& url, std::string_view what);

private:
    void Bring(engine::Ref<engine::Object> panel);
    void Preview(TrackPreviewManager::TrackType type);
    /// Opens a browser `kShowBrowserDelay` after its flag was seen, unless another routine cleared it.
    engine::Routine ShowBrowserLater(bool& flag, void (Navigation_MainMenu::*open)());
};

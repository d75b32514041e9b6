// The main menu's life and the panels of its scene.

#include "menus/Navigation_MainMenu.h"

#include "core/CoreSettings.h"
#include "core/GlobalInfo.h"
#include "core/Navigation_Intermediate.h"
#include "core/kit/SimpleAndroidHelper.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "core/requests/SendStatistics.h"
#include "core/services/BannerManager.h"
#include "engine/host/Log.h"
#include "menus/Functionality_Championship.h"
#include "menus/Functionality_Practice.h"
#include "menus/Navigation_HowToPlay.h"
#include "menus/Navigation_Options.h"
#include "menus/Navigation_RaceChampionship.h"
#include "menus/Navigation_RaceExtraTracks.h"
#include "menus/Navigation_RacePractice.h"

// The method names given to SetEscapeMethod below are entries of this table too. They are plain
// strings, so renaming an entry means changing them by hand, with no compile error to point at a
// missed one.
const engine::CallTable& Navigation_MainMenu::Calls() const {
    using N = Navigation_MainMenu;
    return engine::CallsOf<N>({{"CallMainMenu", &N::CallMainMenu},
                               {"CallRaceMenu", &N::CallRaceMenu},
                               {"CallRacePractice", &N::CallRacePractice},
                               {"CallRaceChampionship", &N::CallRaceChampionship},
                               {"CallRaceExtraTracks", &N::CallRaceExtraTracks},
                               {"CallRaceYourTracks", &N::CallRaceYourTracks},
                               {"CallRaceCommunity", &N::CallRaceCommunity},
                               {"CallContest", &N::CallContest},
                               {"CallRanking", &N::CallRanking},
                               {"CallCarSetup", &N::CallCarSetup},
                               {"CallTrackEditor", &N::CallTrackEditor},
                               {"CallOptions", &N::CallOptions},
                               {"CallHowToUse", &N::CallHowToUse},
                               {"CallCredits", &N::CallCredits},
                               {"BringRateUsPopUp", &N::BringRateUsPopUp},
                               {"CallRateUs", &N::CallRateUs},
                               {"CallFacebookLikeUs", &N::CallFacebookLikeUs},
                               {"CallMoreGames", &N::CallMoreGames},
                               {"CallExitGame", &N::CallExitGame},
                               {"ExitGame", &N::ExitGame},
                               {"GoBack", &N::GoBack},
                               {"CallDifficultyUnlockedPanel", &N::CallDifficultyUnlockedPanel},
                               {"ShowBanner", &N::ShowBanner}});
}

void Navigation_MainMenu::OnCreate() {
    // An instance that fails the claim loads nothing. For the one that holds it, preferences
    // already loaded are left as they are in memory.
    if (!Claim(*this)) return;
    if (!GlobalInfo::PlayerPrefsLoaded) GlobalInfo::LoadAllPlayerPrefsVariables();
}

void Navigation_MainMenu::OnStart() {
    Navigation_Intermediate::LoadAllPlayerPrefsSettings();
    // A web entry without an address would do nothing, so the player does not see it; nor does a player
    // already paid for liking the page see its button again.
    const CoreSettings& settings = CoreSettings::Current();
    // Either reason is enough to hide the button: with an address set, likedInFacebook at 1 hides
    // it and at 0 leaves it in view.
    if (facebookBTN && (settings.socialPageUrl.empty() || GlobalInfo::likedInFacebook != 0))
        facebookBTN->SetActive(false);
    if (moreGamesBTN && settings.makerSiteUrl.empty()) moreGamesBTN->SetActive(false);
    CallMainMenu();
    BannerManager::GetInstance();
    // The flag is kept outside the menu, so a menu created again later in the run finds it set and
    // does not send the event twice.
    if (!GlobalInfo::sessionsStarted) {
        SendStatistics::send("Session_Started");
        GlobalInfo::sessionsStarted = true;
    }
}

void Navigation_MainMenu::OnFrame() {
    // The flag stays up through the delay, so each frame until then starts one more routine: about
    // 30 at 60 frames a second, of which one opens the browser. The championship goes first; with
    // both flags up, the extra tracks start their own wait only once the championship flag is
    // down, and so open about a second after the start.
    if (SimpleInterfaceManager::showChampionshipPanel) {
        StartRoutine(ShowBrowserLater(SimpleInterfaceManager::showChampionshipPanel,
                                      &Navigation_MainMenu::CallChampionshipFromPrize));
    } else if (SimpleInterfaceManager::showExtraTracksPanel) {
        StartRoutine(ShowBrowserLater(SimpleInterfaceManager::showExtraTracksPanel,
                                      &Navigation_MainMenu::CallRaceExtraTracks));
    }
    // The banner facade has nothing to show, and no featured app is ever offered: the flags stay down.
    showFeaturedBanner = GlobalInfo::CanShowFeaturedBanner();
}

// The flag is held by reference across the wait, so it must outlive the routine; both callers pass
// static members. The method pointer lets one routine serve both browsers.
engine::Routine Navigation_MainMenu::ShowBrowserLater(bool& flag, void (Navigation_MainMenu::*open)()) {
    co_await engine::Seconds(kShowBrowserDelay);
    // A routine started on a later frame finds the flag cleared by the first.
    if (!flag) co_return;
    (this->*open)();
    flag = false;
}

void Navigation_MainMenu::ShowBanner() {
    if (!canShowBanner) return;
    engine::Log::Info("[Navigation_MainMenu] no banner to show");
}

// ---- The panels of this scene

void Navigation_MainMenu::CallMainMenu() {
    // The main panel is reached by dismissing the others, not through Bring, hence the manager
    // check here. The car and the Back key are set even without a manager.
    if (mainMenuPanelManager) mainMenuPanelManager->DismissAll(PANEL_MAIN_MENU);
    ShowCarModel(carModelPosition.Get());
    // From the main panel Back leads to the exit confirmation, and Back from there returns here,
    // so the key alone moves between the two and never quits.
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallExitGame");
}

void Navigation_MainMenu::CallRaceMenu() {
    Bring(PANEL_MENU_RACE);
    ShowCarModel(carModelPosition.Get());
    // Back from a race browser lands here, so the track preview that the browser turned on has to
    // be taken down.
    Preview(TrackPreviewManager::TrackType::NONE);
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallMainMenu");
}

void Navigation_MainMenu::CallRacePractice() {
    HideCarModel();
    Preview(TrackPreviewManager::TrackType::DEFAULT);
    // The model's limit is refreshed before the view is initialised; keep this order, which the
    // championship follows too.
    if (Functionality_Practice* model = Functionality_Practice::Instance()) model->UpdateMaxNavigable();
    Navigation_RacePractice* view = Navigation_RacePractice::Instance();
    if (view) view->InitializePractice();
    // Without a view an empty panel is passed on, but the steps around it still run, so the Back
    // key leads to the race choice.
    Bring(view ? view->PANEL_RACE_PRACTICE : nullptr);
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallRaceMenu");
}

// Also called by CallDifficultyUnlockedPanel, which puts its notice on the view after these steps
// have initialised it and brought its panel.
void Navigation_MainMenu::CallRaceChampionship() {
    HideCarModel();
    Preview(TrackPreviewManager::TrackType::DEFAULT);
    if (Functionality_Championship* model = Functionality_Championship::Instance())
        model->UpdateMaxNavigable();
    Navigation_RaceChampionship* view = Navigation_RaceChampionship::Instance();
    if (view) view->InitializeChampionship();
    Bring(view ? view->PANEL_RACE_CHAMPIONSHIP : nullptr);
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallRaceMenu");
}

void Navigation_MainMenu::CallRaceExtraTracks() {
    // The options are loaded for the race; their car model goes again at once.
    if (Navigation_Options* options = Navigation_Options::Instance()) options->InitializeOptions();
    // Has to follow InitializeOptions, which shows the car: hidden any earlier, the car would come
    // back over the track preview.
    HideCarModel();
    Preview(TrackPreviewManager::TrackType::EXTRA);
    Navigation_RaceExtraTracks* view = Navigation_RaceExtraTracks::Instance();
    if (view) view->InitializeExtraTracks();
    Bring(view ? view->PANEL_RACE_EXTRA_TRACKS : nullptr);
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallRaceMenu");
}

void Navigation_MainMenu::CallOptions() {
    // Fills the controls from the stored options and places the car for this panel, which is why
    // no ShowCarModel call follows.
    if (Navigation_Options* options = Navigation_Options::Instance()) options->InitializeOptions();
    Bring(PANEL_MENU_OPTIONS);
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallMainMenu");
}

void Navigation_MainMenu::CallHowToUse() {
    // Chosen again on each visit, or the panel would open on the page the player left it at.
    if (Navigation_HowToPlay* pages = Navigation_HowToPlay::Instance()) pages->ShowGameplayTouch();
    Bring(PANEL_MENU_HOW_TO_USE);
    HideCarModel();
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallMainMenu");
}

void Navigation_MainMenu::CallCredits() {
    Bring(PANEL_MENU_CREDITS);
    HideCarModel();
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallMainMenu");
}

void Navigation_MainMenu::BringRateUsPopUp() {
    // With the manager or the panel unset nothing comes up, so the car must stay in view. No
    // escape method is set here either: Back keeps the target of the panel underneath.
    if (!mainMenuPanelManager || !PANEL_MENU_RATE_US) return;
    mainMenuPanelManager->BringPanel(PANEL_MENU_RATE_US, false);
    // The car is drawn over the screen, so it would stand on the pop-up's card; the answers bring it back.
    HideCarModel();
}

void Navigation_MainMenu::CallExitGame() {
    Bring(PANEL_MENU_EXIT);
    // The exit panel has its own place for the car, shown with the lights off; answering with
    // CallMainMenu puts it back at the usual place.
    ShowCarModel(carModelPositionExitGame.Get(), false);
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallMainMenu");
}

void Navigation_MainMenu::GoBack() {
    if (!mainMenuPanelManager) return;
    mainMenuPanelManager->BringPanel(mainMenuPanelManager->lastPanel);
    // Bringing a panel made the one just left the last panel.
    if (mainMenuPanelManager->lastPanel && mainMenuPanelManager->lastPanel == PANEL_MAIN_MENU) {
        ShowCarModel(carModelPosition.Get());
    }
}

void Navigation_MainMenu::CallChampionshipFromPrize() {
    // The prize scene that completed a category sends the player here: its notice stands over the browser.
    if (Navigation_RaceChampionship::SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION ||
        Navigation_RaceChampionship::SHOW_PRO_LEVEL_UNLOCKED_NOTIFICATION) {
        CallDifficultyUnlockedPanel();
    } else {
        CallRaceChampionship();
    }
}

// Shows one notice per call. With both flags up, the first call takes Advanced and leaves the
// other for a later call; with neither up it opens nothing, so a caller that wants the browser
// regardless must check first.
void Navigation_MainMenu::CallDifficultyUnlockedPanel() {
    for (bool isAdvanced : {true, false}) {
        // A reference, so that clearing it below lowers the static flag itself and the same notice
        // is not shown again.
        bool& flag = isAdvanced ? Navigation_RaceChampionship::SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION
                                : Navigation_RaceChampionship::SHOW_PRO_LEVEL_UNLOCKED_NOTIFICATION;
        if (!flag) continue;
        CallRaceChampionship();
        if (Navigation_RaceChampionship* view = Navigation_RaceChampionship::Instance()) {
            view->ShowDifficultyUnlockedNotification(isAdvanced);
        }
        flag = false;
        return;
    }
}

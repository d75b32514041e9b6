// The main menu's life and its entries to other scenes and to the web.

#include "menus/Navigation_MainMenu.h"

#include "core/CoreSettings.h"
#include "core/GlobalInfo.h"
#include "core/Navigation_Intermediate.h"
#include "core/TrackEditorHandOff.h"
#include "core/kit/SimpleAndroidHelper.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "core/loading/Navigation_Loading.h"
#include "core/requests/SendStatistics.h"
#include "core/services/BannerManager.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/host/Device.h"
#include "engine/host/Engine.h"
#include "engine/host/Log.h"
#include "engine/scene/World.h"
#include "menus/Functionality_Championship.h"
#include "menus/Functionality_Practice.h"
#include "menus/Navigation_HowToPlay.h"
#include "menus/Navigation_Options.h"
#include "menus/Navigation_RaceChampionship.h"
#include "menus/Navigation_RaceExtraTracks.h"
#include "menus/Navigation_RacePractice.h"
#include "race/garage/CarModelHelper.h"
#include "race/garage/Functionality_CarSetup.h"

namespace {

/// Leaves for `scene` through the loading scene.
void LoadThroughLoading(std::string scene) {
    Navigation_Loading::nextLevel = std::move(scene);
    engine::World::Current().LoadScene(GlobalInfo::loading);
}

/// Opens a configured page; false, opening nothing, when no address is set. The device logs a page
/// it cannot open.
bool OpenPage(const std::string& url, std::string_view what) {
    if (url.empty()) {
        engine::Log::Info("[Navigation_MainMenu] no address is set for {}", what);
        return false;
    }
    engine::Device::OpenUrl(url);
    return true;
}

}  // namespace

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
    if (!Claim(*this)) return;
    if (!GlobalInfo::PlayerPrefsLoaded) GlobalInfo::LoadAllPlayerPrefsVariables();
}

void Navigation_MainMenu::OnStart() {
    Navigation_Intermediate::LoadAllPlayerPrefsSettings();
    // A web entry without an address would do nothing, so the player does not see it.
    const CoreSettings& settings = CoreSettings::Current();
    if (facebookBTN && settings.socialPageUrl.empty()) facebookBTN->SetActive(false);
    if (moreGamesBTN && settings.makerSiteUrl.empty()) moreGamesBTN->SetActive(false);
    if (rateUsBTN && settings.storePageUrl.empty()) rateUsBTN->SetActive(false);
    CallMainMenu();
    BannerManager::GetInstance();
    if (!GlobalInfo::sessionsStarted) {
        SendStatistics::send("Session_Started");
        GlobalInfo::sessionsStarted = true;
    }
}

void Navigation_MainMenu::OnFrame() {
    if (SimpleInterfaceManager::showChampionshipPanel) {
        StartRoutine(ShowBrowserLater(SimpleInterfaceManager::showChampionshipPanel,
                                      &Navigation_MainMenu::CallRaceChampionship));
    } else if (SimpleInterfaceManager::showExtraTracksPanel) {
        StartRoutine(ShowBrowserLater(SimpleInterfaceManager::showExtraTracksPanel,
                                      &Navigation_MainMenu::CallRaceExtraTracks));
    }
    // The banner facade offers nothing: no banner and no featured app.
    showFeaturedBanner = GlobalInfo::CanShowFeaturedBanner();
    if (showFeaturedBanner && !checkResponseFeaturedBanner) checkResponseFeaturedBanner = true;
}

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
    if (mainMenuPanelManager) mainMenuPanelManager->DismissAll(PANEL_MAIN_MENU);
    ShowCarModel(carModelPosition.Get());
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallExitGame");
}

void Navigation_MainMenu::CallRaceMenu() {
    Bring(PANEL_MENU_RACE);
    ShowCarModel(carModelPosition.Get());
    Preview(TrackPreviewManager::TrackType::NONE);
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallMainMenu");
}

void Navigation_MainMenu::CallRacePractice() {
    HideCarModel();
    Preview(TrackPreviewManager::TrackType::DEFAULT);
    if (Functionality_Practice* model = Functionality_Practice::Instance()) model->UpdateMaxNavigable();
    Navigation_RacePractice* view = Navigation_RacePractice::Instance();
    if (view) view->InitializePractice();
    Bring(view ? view->PANEL_RACE_PRACTICE : nullptr);
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallRaceMenu");
}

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
    HideCarModel();
    Preview(TrackPreviewManager::TrackType::EXTRA);
    Navigation_RaceExtraTracks* view = Navigation_RaceExtraTracks::Instance();
    if (view) view->InitializeExtraTracks();
    Bring(view ? view->PANEL_RACE_EXTRA_TRACKS : nullptr);
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallRaceMenu");
}

void Navigation_MainMenu::CallOptions() {
    if (Navigation_Options* options = Navigation_Options::Instance()) options->InitializeOptions();
    Bring(PANEL_MENU_OPTIONS);
    SimpleAndroidHelper::SetEscapeMethod(*this, "CallMainMenu");
}

void Navigation_MainMenu::CallHowToUse() {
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
    if (mainMenuPanelManager) mainMenuPanelManager->BringPanel(PANEL_MENU_RATE_US, false);
}

void Navigation_MainMenu::CallExitGame() {
    Bring(PANEL_MENU_EXIT);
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

void Navigation_MainMenu::CallDifficultyUnlockedPanel() {
    for (bool isAdvanced : {true, false}) {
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

void Navigation_MainMenu::BringRaceMenu() {
    Navigation_MainMenu* menu = Instance();
    if (menu && menu->mainMenuPanelManager) menu->mainMenuPanelManager->BringPanel(menu->PANEL_MENU_RACE);
}

void Navigation_MainMenu::ShowCarModel(engine::Object* anchor, bool flares) {
    CarModelHelper* display = CarModelHelper::Instance();
    if (!display) return;
    if (anchor) {
        display->CreateCarModel(*anchor);
    } else {
        display->CreateCarModel();
    }
    const int car = display->currentCarIndex;
    if (flares || car < 0 || static_cast<size_t>(car) >= display->carItems.size()) return;
    if (CarSetupItem* item = display->carItems[static_cast<size_t>(car)].Get()) {
        if (AdjustNewCar* adjust = item->carAdjusts.Get()) adjust->EnableFlares(false);
    }
}

void Navigation_MainMenu::HideCarModel() {
    if (CarModelHelper* display = CarModelHelper::Instance()) display->ViewModels(false);
}

void Navigation_MainMenu::Bring(engine::Ref<engine::Object> panel) {
    if (mainMenuPanelManager) mainMenuPanelManager->BringPanel(std::move(panel));
}

void Navigation_MainMenu::Preview(TrackPreviewManager::TrackType type) {
    if (trackPreviewManager) trackPreviewManager->setTrackType(type);
}

// ---- Other scenes, through the loading scene

void Navigation_MainMenu::CallRaceYourTracks() {
    LoadThroughLoading("YourTracks_Veyra_Mobile_New");
}

void Navigation_MainMenu::CallRaceCommunity() {
    LoadThroughLoading("Community_Veyra_Mobile_New");
}

void Navigation_MainMenu::CallContest() {
    LoadThroughLoading("Contest_Veyra_Mobile_New");
}

void Navigation_MainMenu::CallRanking() {
    LoadThroughLoading("Ranking_Veyra_Mobile_New");
}

void Navigation_MainMenu::CallCarSetup() {
    LoadThroughLoading(Functionality_CarSetup::kSceneName);
}

void Navigation_MainMenu::CallTrackEditor() {
    TrackEditorHandOff::cameFromScene = engine::World::Current().SceneName();
    LoadThroughLoading("TrackEditor_Veyra_Mobile_New");
}

void Navigation_MainMenu::ExitGame() {
    engine::Engine::Current().RequestQuit();
}

// ---- The web

void Navigation_MainMenu::CallRateUs() {
    if (!OpenPage(CoreSettings::Current().storePageUrl, "the store page")) return;
    CallMainMenu();
}

void Navigation_MainMenu::CallFacebookLikeUs() {
    // The coins pay for a visit of the page: without its address there is none.
    if (!OpenPage(CoreSettings::Current().socialPageUrl, "the social page")) return;
    GlobalInfo::likedInFacebook = 1;
    PlayerPrefsX::SetInt("likedInFacebook", 1);
    if (facebookBTN) facebookBTN->SetActive(false);
    GlobalInfo::addToGrana(kLikeUsCoins);
}

void Navigation_MainMenu::CallMoreGames() {
    OpenPage(CoreSettings::Current().makerSiteUrl, "the maker's site");
}

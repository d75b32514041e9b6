// The main menu's ways out of its scene, through the loading scene or to the web, and the car model it
// shows.

#include "menus/Navigation_MainMenu.h"

#include "core/CoreSettings.h"
#include "core/GlobalInfo.h"
#include "core/Navigation_Intermediate.h"
#include "core/TrackEditorHandOff.h"
#include "core/loading/Navigation_Loading.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/host/Device.h"
#include "engine/host/Engine.h"
#include "engine/host/Log.h"
#include "engine/scene/World.h"
#include "race/garage/CarModelHelper.h"
#include "race/garage/Functionality_CarSetup.h"

namespace {

/// Leaves for `scene` through the loading scene.
void LoadThroughLoading(std::string scene) {
    Navigation_Loading::nextLevel = std::move(scene);
    engine::World::Current().LoadScene(GlobalInfo::loading);
}

}  // namespace

void Navigation_MainMenu::BringRaceMenu() {
    // As the race choice's own entry: the car back beside it, the preview gone and the Back key on to the
    // main panel, or the player would face an empty half and a Back key that reopens the same panel.
    if (Navigation_MainMenu* menu = Instance()) menu->CallRaceMenu();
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

bool Navigation_MainMenu::OpenPage(const std::string& url, std::string_view what) {
    if (url.empty()) {
        engine::Log::Info("[Navigation_MainMenu] no address is set for {}", what);
        return false;
    }
    engine::Device::OpenUrl(url);
    return true;
}

void Navigation_MainMenu::CallRateUs() {
    if (!OpenPage(CoreSettings::Current().storePageUrl, "the store page")) return;
    CallMainMenu();
}

void Navigation_MainMenu::CallFacebookLikeUs() {
    // The coins pay for a visit of the page: without its address there is none.
    if (!OpenPage(CoreSettings::Current().socialPageUrl, "the social page")) return;
    if (facebookBTN) facebookBTN->SetActive(false);
    // A like is paid once, however often the page is opened.
    if (GlobalInfo::likedInFacebook != 0) return;
    GlobalInfo::likedInFacebook = 1;
    PlayerPrefsX::SetInt("likedInFacebook", 1);
    GlobalInfo::addToGrana(kLikeUsCoins);
    // The like and its coins reach the file together, since the button does not come back to pay again.
    Navigation_Intermediate::SaveMoney();
}

void Navigation_MainMenu::CallMoreGames() {
    OpenPage(CoreSettings::Current().makerSiteUrl, "the maker's site");
}

// Pause, the camera choice, the ways out of the race, the lap-record upload and the lost-connection
// message of a ghost race.

#include "core/GlobalInfo.h"
#include "core/HandOffs.h"
#include "core/Navigation_Intermediate.h"
#include "core/NetworkRecordsHandOff.h"
#include "core/kit/SimpleInterfaceManager.h"
#include "core/loading/Navigation_Loading.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "race/control/MusicControl.h"
#include "race/control/OfficialTimer.h"
#include "race/screens/Functionality_InGame.h"
#include "race/screens/Navigation_InGame.h"

namespace {

/// Game seconds the pause panel slides before the race stands still.
constexpr double kPauseSlide = 1.15;
/// Real seconds the screen waits for the lap-record upload.
constexpr double kUploadLimit = 10;
// Functionality_InGame::NextTrack holds the same scene name as a literal; the two must change
// together.
constexpr const char* kMainMenu = "Menu_Veyra_Mobile_New";

void SetMusicPaused(bool paused) {
    if (MusicControl* music = MusicControl::Instance()) music->forcePause = paused;
}

void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* p = o.Get()) p->SetActive(shown);
}

/// The pause's time scale: the race's own when it stood still, so that the panels can move.
void HoldTimeScale(float& backup) {
    // At scale 0 the backup must stay untouched. If the race ran at 1 and was paused, the backup
    // holds 1; a lost-connection message arriving then finds scale 0, and saving that would make
    // the later resume restore 0 and leave the race frozen.
    if (engine::Time::Scale() <= 0) {
        engine::Time::SetScale(GlobalInfo::DEFAULT_TIME_SCALE);
    } else {
        backup = engine::Time::Scale();
    }
}

}  // namespace

void Navigation_InGame::PauseGame() {
    // During the slide a second request is dropped, so a quick double press cannot resume a pause
    // that is still coming in.
    if (endGameCalled || pauseSliding_) return;
    StartRoutine("CoPauseGame", CoPauseGame());
}

engine::Routine Navigation_InGame::SlideIntoPause(engine::Ref<engine::Object> panel) {
    Show(cameraSemaforo, false);
    SetMusicPaused(true);
    // Raised before the wait, so the gamepad's re-slot and camera buttons are already off while
    // the race runs on behind the sliding panel.
    isGamePaused = true;
    // Must come before the wait below, which counts game time and would not end at scale 0.
    HoldTimeScale(timeScaleBkp);
    BringOverlay(panel);
    pauseSliding_ = true;
    // BringOverlay's slide lasts 1 s, so 1.15 s lets it finish before the scale drops to 0; a
    // shorter wait would freeze the panel part way.
    co_await engine::Seconds(kPauseSlide);
    pauseSliding_ = false;
    // The race may have ended during the slide: its results must not stand still, nor its music.
    if (endGameCalled) {
        isGamePaused = false;
        SetMusicPaused(false);
        co_return;
    }
    // RestartRace and CallMainMenu lower the flag and set the default scale. If one of them ran
    // during the slide, stopping time now would undo that.
    if (!isGamePaused) co_return;
    engine::Time::SetScale(0);
    // Repaints the radio buttons on the pause panel, and through SetCameraRadio also stores and
    // saves the choice again.
    ApplyCameraChoice();
}

engine::Routine Navigation_InGame::CoPauseGame() {
    if (!isGamePaused) {
        co_await StartRoutine(SlideIntoPause(PANEL_IN_GAME_PAUSE));
    } else {
        Show(cameraSemaforo, true);
        isGamePaused = false;
        // Restored before BringHud, because the panels need running time to slide.
        engine::Time::SetScale(timeScaleBkp);
        SetMusicPaused(false);
        BringHud();
    }
}

void Navigation_InGame::PSNOutErrorMessage() {
    // Both conditions are needed: a ghost race whose ghost data did load. In other races the lost
    // connection passes without a message.
    if (GlobalInfo::currentGameMode != GlobalInfo::GameModes::GhostMode ||
        !GlobalInfo::GhostDataLoadedSucessful) {
        return;
    }
    StartRoutine("LostConnectionErrorMessage", LostConnectionErrorMessage());
}

engine::Routine Navigation_InGame::LostConnectionErrorMessage() {
    co_await StartRoutine(SlideIntoPause(PANEL_IN_GAME_LOST_CONNECTION_ERROR));
}

void Navigation_InGame::SetCameraRadio(int chosen) {
    const SimpleInterfaceManager* palette = SimpleInterfaceManager::Instance();
    // Without a palette both colours are all zeros, so the buttons no longer show the choice, but
    // it is still stored and saved.
    const engine::Color blue = palette ? palette->color_Blue : engine::Color{0, 0, 0, 0};
    const engine::Color gray = palette ? palette->color_Gray : engine::Color{0, 0, 0, 0};
    // The order is the meaning of cameraSec: 0 top, 1 racer, 2 perspective. ApplyCameraChoice
    // reads the same numbers, so a reordering here would change stored choices.
    const engine::Ref<engine::gui::Graphic>* radios[] = {&camera_RadioButton_Top, &camera_RadioButton_Racer,
                                                         &camera_RadioButton_Perspective};
    for (int i = 0; i < 3; ++i) {
        if (engine::gui::Graphic* g = radios[i]->Get()) g->color = i == chosen ? blue : gray;
    }
    GlobalInfo::cameraSec = chosen;
    Navigation_Intermediate::SaveCameraSettings();
}

void Navigation_InGame::SetCameraToTop() {
    SetCameraRadio(0);
}
void Navigation_InGame::SetCameraToRacer() {
    SetCameraRadio(1);
}
void Navigation_InGame::SetCameraToPerspective() {
    SetCameraRadio(2);
}

void Navigation_InGame::ApplyCameraChoice() {
    if (GlobalInfo::cameraSec == 2) {
        SetCameraToPerspective();
    } else if (GlobalInfo::cameraSec == 1) {
        SetCameraToRacer();
    } else {
        // Values other than 1 and 2 end here and are rewritten: a stored 5 becomes 0.
        SetCameraToTop();
    }
}

void Navigation_InGame::RestartRace() {
    isGamePaused = false;
    // A pause leaves the scale at 0, so it is set back before the scene changes.
    engine::Time::SetScale(GlobalInfo::DEFAULT_TIME_SCALE);
    const std::string scene = engine::World::Current().SceneName();
    // Set before LeaveThrough, which may replace it with the prize scene. The track's name then
    // lives on as the target of the prize scene's second button.
    Navigation_Loading::nextLevel = scene;
    LeaveThrough("RACE", scene);
}

void Navigation_InGame::CallMainMenu() {
    isGamePaused = false;
    engine::Time::SetScale(GlobalInfo::DEFAULT_TIME_SCALE);
    Navigation_Loading::nextLevel = std::string(kMainMenu);
    LeaveThrough("MENU", kMainMenu);
}

void Navigation_InGame::CallMainMenuLostConnection() {
    CallMainMenu();
}

void Navigation_InGame::NextTrack() {
    // This exit does not use LeaveThrough: the model makes its own prize check and loads the
    // scene, and the prize scene's second button is not set here.
    Show(fakeLoading, true);
    if (Functionality_InGame* model = Functionality_InGame::Instance()) model->NextTrack();
}

void Navigation_InGame::LeaveThrough(const char* label, const std::string& target) {
    Show(fakeLoading, true);
    const Functionality_InGame* model = Functionality_InGame::Instance();
    const OfficialTimer* timer = model ? model->playerCarData.Get() : nullptr;
    if (RaceFinished() && !GlobalInfo::isCustomTrack && timer) {
        // A result means that a prize scene comes first. After RestartRace, for example, nextLevel
        // becomes that scene, and its second button reads "RACE" and leads back to this track.
        if (auto prize = Navigation_Intermediate::CheckLastLevelUnlocked(timer->position)) {
            Navigation_Loading::nextLevel = *prize;
            CongratulationsHandOff::lblButtonOptional = label;
            CongratulationsHandOff::nextLevelOptional = target;
        }
    }
    // The prize screen writes the store to disk; these exits do not.
    engine::World::Current().LoadScene(GlobalInfo::loading);
}

void Navigation_InGame::SendRecord() {
    StartRoutine("TryToSendRecord", TryToSendRecord());
}

engine::Routine Navigation_InGame::TryToSendRecord() {
    if (inGamePanelManager) inGamePanelManager->DismissAll(PANEL_IN_GAME_SENDING_RECORD);
    Show(btnSendRecord, false);
    NetworkRecordsHandOff* client = NetworkRecordsHandOff::Registered();
    if (client) client->StartRoutine(client->SendRecord());
    co_await engine::Seconds(0.1);
    // Game time runs at the time scale, so the limit is scaled to stay at 10 real seconds: at
    // scale 1.5 it is 15 game seconds. The scale is read once, here.
    const double deadline = engine::Time::GameTime() + kUploadLimit * engine::Time::Scale();
    auto waiting = [] {
        const NetworkRecordsHandOff* c = NetworkRecordsHandOff::Registered();
        // NONE counts as waiting, because the upload may not have set its status yet. With no
        // client registered the wait ends at once.
        return c && (c->sendRecordStatus == NetworkRecordsHandOff::Status::NONE ||
                     c->sendRecordStatus == NetworkRecordsHandOff::Status::SENDING);
    };
    while (waiting() && engine::Time::GameTime() < deadline) co_await engine::Seconds(0.1);
    if (!inGamePanelManager) co_return;
    if (PANEL_IN_GAME_SENDING_RECORD) inGamePanelManager->DismissPanel(*PANEL_IN_GAME_SENDING_RECORD);
    const NetworkRecordsHandOff* done = NetworkRecordsHandOff::Registered();
    // A timeout, a failed upload and a missing client all lead to the failure panel.
    const bool sent = done && done->sendRecordStatus == NetworkRecordsHandOff::Status::SUCCESSFULLY;
    inGamePanelManager->BringPanel(sent ? PANEL_IN_GAME_SEND_RECORD_SUCCESS : PANEL_IN_GAME_SEND_RECORD_FAIL);
}

void Navigation_InGame::CloseSendRecordNotification() {
    // Keeps the per-frame work stopped and PauseGame ignored while the results are back on screen.
    endGameCalled = true;
    if (!inGamePanelManager) return;
    inGamePanelManager->DismissAll(PANEL_IN_GAME_RESULTS);
    inGamePanelManager->BringPanel(PANEL_IN_GAME_RESULTS_POPUPS, false);
    inGamePanelManager->currentPanel = PANEL_IN_GAME_RESULTS;
}

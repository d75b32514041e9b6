// The in-race screen's life: creation, set-up, the per-frame work and the keyboard and gamepad commands.

#include "race/screens/Navigation_InGame.h"

#include "core/GlobalInfo.h"
#include "core/kit/SimpleAndroidHelper.h"
#include "engine/host/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "race/control/Instanciador.h"
#include "race/screens/Functionality_InGame.h"

using engine::Input;

// CallInitializeInGame hands the name "PauseGame" to the Back key, so that string and the entry
// here must stay the same.
const engine::CallTable& Navigation_InGame::Calls() const {
    using N = Navigation_InGame;
    return engine::CallsOf<N>({{"InitializeInGame", &N::InitializeInGame},
                               {"CallEndGame", &N::CallEndGame},
                               {"SkipTakes", &N::SkipTakes},
                               {"ReslotCar", &N::ReslotCar},
                               {"PauseGame", &N::PauseGame},
                               {"SetCameraToTop", &N::SetCameraToTop},
                               {"SetCameraToRacer", &N::SetCameraToRacer},
                               {"SetCameraToPerspective", &N::SetCameraToPerspective},
                               {"RestartRace", &N::RestartRace},
                               {"NextTrack", &N::NextTrack},
                               {"CallMainMenu", &N::CallMainMenu},
                               {"CallMainMenuLostConnection", &N::CallMainMenuLostConnection},
                               {"SendRecord", &N::SendRecord},
                               {"CloseSendRecordNotification", &N::CloseSendRecordNotification},
                               {"ViewRanking", &N::ViewRanking},
                               {"PSNOutErrorMessage", &N::PSNOutErrorMessage}});
}

void Navigation_InGame::OnCreate() {
    // An instance whose claim fails stops here, so it neither takes the B button, nor registers as
    // race control's screen, nor resets the time scale.
    if (!Claim(*this)) return;
    // B is a camera here, not the Back key.
    SimpleAndroidHelper::faceButtonTaker = engine::Ref<engine::Behaviour>(*this);
    InRaceScreen::Register(*this, *this);
    isGamePaused = false;
    moneyAdded = false;
    engine::Time::SetScale(GlobalInfo::DEFAULT_TIME_SCALE);
    // The Back key waits for the set-up: during the fly-over it does nothing.
    SimpleAndroidHelper::SetEscapeMethod(nullptr, "");
}

void Navigation_InGame::HideHudDuringFlyOver() {
    if (PANEL_IN_GAME_MAIN_POPUPS) PANEL_IN_GAME_MAIN_POPUPS->SetActive(false);
}

void Navigation_InGame::BeginHud() {
    // All three are switched on whatever the mode; the set-up routine started below then settles
    // on the HUD panel that fits the mode.
    for (const auto* panel :
         {&PANEL_IN_GAME_MAIN_POPUPS, &PANEL_IN_GAME_MAIN_DEFAULT, &PANEL_IN_GAME_MAIN_PRACTICE}) {
        if (engine::Object* p = panel->Get()) p->SetActive(true);
    }
    InitializeInGame();
}

void Navigation_InGame::ShowStartLights() {
    if (semaforo) semaforo->SetActive(true);
}

void Navigation_InGame::TakePlayer(CarAcceleration* car, engine::Ref<OfficialTimer> record) {
    // The model keeps the car and the record, and this screen reads the record back from it when
    // leaving. Without a registered model the call has no effect.
    if (Functionality_InGame* model = Functionality_InGame::Instance()) {
        model->playerCarMechanic = car;
        model->playerCarData = std::move(record);
    }
}

void Navigation_InGame::InitializeInGame() {
    StartRoutine("CallInitializeInGame", CallInitializeInGame());
}

engine::Routine Navigation_InGame::CallInitializeInGame() {
    // Lowering this flag lets the per-frame work, the pause and the results run again, which is
    // why the results can come once per set-up.
    endGameCalled = false;
    SetRankInfo();
    if (PANEL_IN_GAME_MAIN_PRACTICE) PANEL_IN_GAME_MAIN_PRACTICE->SetActive(true);
    if (PANEL_IN_GAME_MAIN_DEFAULT) PANEL_IN_GAME_MAIN_DEFAULT->SetActive(true);
    const bool practice = GlobalInfo::currentGameMode == GlobalInfo::GameModes::Practice;
    engine::Ref<engine::Object> hud = practice ? PANEL_IN_GAME_MAIN_PRACTICE : PANEL_IN_GAME_MAIN_DEFAULT;
    if (inGamePanelManager) inGamePanelManager->DismissAll(hud);
    co_await engine::Seconds(0.15);
    if (inGamePanelManager) {
        inGamePanelManager->BringPanel(PANEL_IN_GAME_MAIN_POPUPS, false);
        // The HUD panel counts as the current one, although the pop-up layer was brought last.
        inGamePanelManager->currentPanel = hud;
    }
    StartInterface();
    StartRoutine("CallCoUpdateInterface", CallCoUpdateInterface());
    // Comes last, so that the Back key, cleared in OnCreate, can pause only once the labels are
    // filled and the refresh loop has been started.
    SimpleAndroidHelper::SetEscapeMethod(*this, "PauseGame");
}

void Navigation_InGame::OnFrame() {
    // Once the results are called, name, throttle and commands all stop; the results panel is then
    // left to its own buttons.
    if (endGameCalled) return;
    SetPlayerName();
    AccelerateCar();
    Commands();
}

void Navigation_InGame::Commands() {
    // Read ahead of the pause test, so Space reaches the model during a pause as well.
    if (Input::KeyPressed(engine::Key::Space)) ReslotCar();
    if (Input::ButtonPressed("Start")) {
        // Start both pauses and resumes, so it has to be read before the pause test below; behind
        // it, a paused race could not be resumed with this button. It also needs the scene's own
        // race control with CanStart set.
        if (Instanciador* race = instanciador.Get(); race && race->CanStart) PauseGame();
    }
    // The shoulder, face and camera buttons below count only while the race is not paused.
    if (isGamePaused) return;
    if (Input::ButtonPressed("Left Shoulder") || Input::ButtonPressed("Right Shoulder")) ReslotCar();
    // Cross re-slots on the platform named "xboxone" and has no effect here on others.
    if (Input::Platform() == "xboxone" && Input::ButtonPressed("Cross")) ReslotCar();
    if (isGamePaused) return;
    if (Input::ButtonPressed("Square")) SetCameraToTop();
    if (isGamePaused) return;
    if (Input::ButtonPressed("Triangle")) SetCameraToRacer();
    if (isGamePaused) return;
    // On a custom track Circle does nothing, so the camera choice stays as it is.
    if (Input::ButtonPressed("Circle") && !GlobalInfo::isCustomTrack) SetCameraToPerspective();
}

void Navigation_InGame::SkipTakes() {
    if (PANEL_TAKES) PANEL_TAKES->SetActive(false);
}

void Navigation_InGame::ReslotCar() {
    // The model decides whether the request counts: it ignores a missing car and one that is not
    // active.
    if (Functionality_InGame* model = Functionality_InGame::Instance()) model->ReslotCar();
}

void Navigation_InGame::BringHud() {
    if (!inGamePanelManager) return;
    const bool practice = GlobalInfo::currentGameMode == GlobalInfo::GameModes::Practice;
    engine::Ref<engine::Object> hud = practice ? PANEL_IN_GAME_MAIN_PRACTICE : PANEL_IN_GAME_MAIN_DEFAULT;
    // The same three steps as in CallInitializeInGame, without its wait; a change to how the HUD
    // comes in belongs in both places.
    inGamePanelManager->DismissAll(hud);
    inGamePanelManager->BringPanel(PANEL_IN_GAME_MAIN_POPUPS, false);
    inGamePanelManager->currentPanel = hud;
}

void Navigation_InGame::BringOverlay(engine::Ref<engine::Object> panel) {
    if (!inGamePanelManager) return;
    // Null names no panel to keep, so the HUD goes out too. BringHud is what brings it back after
    // a pause.
    inGamePanelManager->DismissAll(nullptr);
    engine::TweenArgs slide{{"time", 1.0f}};
    inGamePanelManager->BringPanel(std::move(panel), slide);
    inGamePanelManager->BringPanel(PANEL_IN_GAME_MAIN_POPUPS, false);
}

Instanciador* Navigation_InGame::RaceControl() const {
    if (Instanciador* race = instanciador.Get()) return race;
    // Can still be null when neither exists, so callers must test the result.
    return Instanciador::Instance();
}

bool Navigation_InGame::RaceFinished() const {
    const Instanciador* race = RaceControl();
    // Without race control the race counts as unfinished, which makes LeaveThrough skip its prize
    // check.
    return race && race->Finished;
}

#pragma once
// The screen half of the in-race screen: HUD, throttle input, pause, camera choice, results with coin
// rewards and the exits. Its model is Functionality_InGame.
//
// The scene builds the panels and widgets and sets the fields below. Race control reaches it as its
// InRaceScreen (the start lights, the HUD after the fly-over, the player's car, the results); the
// player-track scene calls InitializeInGame.

#include <array>
#include <string>
#include <vector>

#include "core/kit/SimplePanelTransitionManager.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Label.h"
#include "engine/gui/Slider.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "race/car/ThrottleStick.h"
#include "race/control/InRaceScreen.h"
#include "race/control/Instanciador.h"
#include "race/control/OfficialTimer.h"  // before the spawner, whose lists of records need it

/// The in-race screen (`Navigation_InGame`); a scene singleton.
class Navigation_InGame : public engine::Behaviour,
                          public engine::SceneSingleton<Navigation_InGame>,
                          public InRaceScreen {
public:
    /// A vertical stick below this accelerates; the car layer's `ThrottleStick` holds it.
    static constexpr float STICK_DEAD_ZONE = ThrottleStick::kDeadZone;

    // ---- Panels, slid by `inGamePanelManager`
    engine::Ref<SimplePanelTransitionManager> inGamePanelManager;     ///< The screen's panel manager.
    engine::Ref<engine::Object> PANEL_IN_GAME_MAIN_DEFAULT;           ///< HUD of a race against other cars.
    engine::Ref<engine::Object> PANEL_IN_GAME_MAIN_PRACTICE;          ///< HUD of a practice race.
    engine::Ref<engine::Object> PANEL_IN_GAME_MAIN_POPUPS;            ///< Layer over the HUD.
    engine::Ref<engine::Object> PANEL_IN_GAME_RESULTS;                ///< The results.
    engine::Ref<engine::Object> PANEL_IN_GAME_RESULTS_POPUPS;         ///< Layer over the results.
    engine::Ref<engine::Object> PANEL_IN_GAME_PAUSE;                  ///< The pause panel.
    engine::Ref<engine::Object> PANEL_IN_GAME_SENDING_RECORD;         ///< Lap-record upload: waiting.
    engine::Ref<engine::Object> PANEL_IN_GAME_SEND_RECORD_SUCCESS;    ///< Lap-record upload: sent.
    engine::Ref<engine::Object> PANEL_IN_GAME_SEND_RECORD_FAIL;       ///< Lap-record upload: failed.
    engine::Ref<engine::Object> PANEL_IN_GAME_LOST_CONNECTION_ERROR;  ///< Lost-connection message.
    engine::Ref<engine::Object> PANEL_TAKES;                          ///< The fly-over panel.

    // ---- HUD
    engine::Ref<engine::gui::Label> playerTime;             ///< Current lap time.
    engine::Ref<engine::gui::Label> playerBestLap;          ///< Best lap time.
    engine::Ref<engine::gui::Label> playerCurrentLap;       ///< Lap, 1 to MAX_LAPS.
    engine::Ref<engine::gui::Label> playerCurrentPosition;  ///< Race position, 1 to 4.
    engine::Ref<engine::gui::Label> playerCurrentSlot;      ///< "SLOT n".
    engine::Ref<engine::gui::Label> playerName;
    engine::Ref<engine::gui::Label> practice_PlayerCurrentSlot;
    engine::Ref<engine::gui::Label> practice_PlayerName;
    engine::Ref<engine::gui::Label> currentGameMode;                    ///< Mode label.
    engine::Ref<engine::gui::Label> currentGameDifficultyAndTrackName;  ///< "NORMAL / NOVICE TRACK 01".
    std::array<engine::Ref<engine::gui::Graphic>, 4> lapsTiles;         ///< One per lap; green once reached.
    std::vector<engine::Ref<engine::Object>> playerCarIcon;             ///< One icon per car id.
    std::vector<engine::Ref<engine::Object>> practice_PlayerCarIcon;    ///< One icon per car id.
    engine::Ref<engine::Object> carReslotStatusOn;                      ///< The car is in its slot.
    engine::Ref<engine::Object> carReslotStatusOff;                     ///< The car is off its slot.
    engine::Ref<engine::Object> tapToReslot;                            ///< The call to put it back.
    engine::Ref<engine::gui::Slider> mainSlider;         ///< The throttle slider, vertical, 0 to 1.
    engine::Ref<engine::BoxCollider> mainSliderBar;      ///< The slider's bar: the thumb's travel.
    engine::Ref<engine::BoxCollider> mainSliderThumb;    ///< The thumb, on an object tagged "Slider".
    engine::Ref<engine::gui::Slider> playerVelocimeter;  ///< Speed gauge, 0 to 1.
    engine::Ref<engine::Object> cameraPerspective;       ///< The perspective-camera button.
    engine::Ref<engine::Object> semaforo;                ///< Start lights, shown by race control.
    engine::Ref<engine::Object> cameraSemaforo;          ///< Hidden while paused.
    engine::Ref<Instanciador> instanciador;              ///< The scene's race control.

    // ---- Results, pause and exits
    engine::Ref<engine::gui::Label> endGameBestLap;
    engine::Ref<engine::Object> rankFirst, rankSecond, rankThird, rankFourth;  ///< Podium icons.
    engine::Ref<engine::Object> recordIcon_First;                              ///< A new best lap.
    engine::Ref<engine::Object> recordIcon_Last;  ///< Off the podium without a record.
    engine::Ref<engine::gui::Label> endGame_EarnedCoins_Position;
    engine::Ref<engine::gui::Label> endGame_EarnedCoins_Record;
    engine::Ref<engine::gui::Label> endGame_EarnedCoins_Total;
    engine::Ref<engine::Object> btnSendRecord, btnViewRecord, btnMenu, btnTryAgain, btnNextTrack, btnInfoRank;
    engine::Ref<engine::gui::Graphic> camera_RadioButton_Top;          ///< Blue when chosen.
    engine::Ref<engine::gui::Graphic> camera_RadioButton_Racer;        ///< Blue when chosen.
    engine::Ref<engine::gui::Graphic> camera_RadioButton_Perspective;  ///< Blue when chosen.
    engine::Ref<engine::Object> fakeLoading;  ///< The loading overlay, inactive until the screen leaves.

    // ---- State
    bool endGameCalled = false;      ///< The results have been called; the per-frame work stops.
    bool moneyAdded = false;         ///< The race's coins have been paid.
    bool isGamePaused = false;       ///< The pause panel (or the lost-connection message) is up.
    float timeScaleBkp = 1;          ///< Time scale to restore when the pause ends.
    bool canUpdateInterface = true;  ///< Keeps the HUD refresh loop running.
    int lastLapTileColored = 0;      ///< Lap whose tile was coloured last.
    float yOffSet = 60;              ///< Inset of the thumb's travel at each end of the bar, world units.

    /// Starts the set-up routine: HUD panels in, HUD refresh, Back key to "PauseGame".
    void InitializeInGame();
    /// Fills the HUD's fixed labels: names, slot, car icon, mode, difficulty and track.
    void StartInterface();
    /// Keeps both name labels on the stored player name, or "PLAYER".
    void SetPlayerName();
    /// The throttle input: slider by pointer, vertical sticks, or the released decay.
    void AccelerateCar();
    /// One refresh of the HUD: position, lap, tiles, times, speed gauge, re-slot indicators.
    void UpdateInterface();
    void SkipTakes();
    bool CheckGamePaused() const { return isGamePaused; }
    bool CheckEndGameCalled() const { return endGameCalled; }

    /// The results, once per set-up.
    void CallEndGame();
    /// Hides the podium and record icons and the send button.
    void SetRankInfo();
    /// Sets the result panel's icons and buttons for a finish at `position` on track `t`.
    void SetRankInfo(int position, bool newBestLap, int t);

    void ReslotCar();
    /// Pauses a running race, or resumes a paused one; nothing once the results are up.
    void PauseGame();
    void SetCameraToTop();
    void SetCameraToRacer();
    void SetCameraToPerspective();
    void RestartRace();
    void NextTrack();
    void CallMainMenu();
    void CallMainMenuLostConnection();
    /// Starts the lap-record upload and waits for it, at most 10 s of real time.
    void SendRecord();
    /// Back from an upload message to the results.
    void CloseSendRecordNotification();
    void ViewRanking() {}
    /// A lost connection to the platform's online service: the message, in a ghost race only.
    void PSNOutErrorMessage();

    // ---- What race control asks (InRaceScreen)
    void HideHudDuringFlyOver() override;
    void BeginHud() override;
    void ShowStartLights() override;
    void ShowResults() override { CallEndGame(); }
    void TakePlayer(CarAcceleration* car, engine::Ref<OfficialTimer> record) override;

    const engine::CallTable& Calls() const override;
    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Routine CallInitializeInGame();
    engine::Routine CallCoUpdateInterface();
    engine::Routine CoPauseGame();
    /// Pauses behind `panel`: it slides in while the race runs on for a moment, then the race stands still.
    engine::Routine SlideIntoPause(engine::Ref<engine::Object> panel);
    engine::Routine TryToSendRecord();
    engine::Routine LostConnectionErrorMessage();
    /// Keyboard and gamepad: re-slot, pause, cameras.
    void Commands();
    /// The best lap on the HUD, on the results and in the lap-record upload.
    void ShowBestLap(const OfficialTimer& timer);
    /// The mode's HUD panel in, the pop-up layer over it.
    void BringHud();
    /// Every panel out, `panel` in (with a 1 s slide), the pop-up layer over it.
    void BringOverlay(engine::Ref<engine::Object> panel);
    /// Applies the stored camera choice again.
    void ApplyCameraChoice();
    void SetCameraRadio(int chosen);
    /// Shows the overlay and, after a finished race on a built-in track that completes a category,
    /// sends the player to the prize scene with its second button set to `label` and `target`.
    void LeaveThrough(const char* label, const std::string& target);
    /// The race control to read: the scene's, else the registered one.
    Instanciador* RaceControl() const;
    bool RaceFinished() const;

    bool pauseSliding_ = false;  ///< The pause routine is in its wait; requests meanwhile are ignored.
};

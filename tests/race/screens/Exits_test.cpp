// Pause, cameras, the ways out of the race and the lap-record upload.

#include "core/kit/SimpleAndroidHelper.h"
#include "race/screens/RaceScreenFixture.h"

namespace {

/// A lap-record client whose upload ends as told, or never.
class FakeRecords : public NetworkRecordsHandOff {
public:
    Status outcome = Status::SENDING;  ///< What the upload ends as.
    int uploads = 0;
    // The count rises before the first wait, so a test can read it straight after the call. The
    // status is cleared first, which keeps a result left by an earlier upload from passing for
    // this one; half a second later it becomes the outcome. With SENDING as the outcome the
    // routine ends but the status never settles, which plays a server that does not answer.
    engine::Routine SendRecord() override {
        ++uploads;
        sendRecordStatus = Status::NONE;
        co_await engine::Seconds(0.5);
        sendRecordStatus = outcome;
    }
};

// Each row gives the scene raced and the scene that must follow. A finished Pista04 leads to
// Pista05, Pista13 to the prize scene and Pista19 back to the menu. An unfinished race and a
// player-built track lead to themselves again.
TEST_F(RaceScreenTest, NextTrackChoosesTheSceneAfterTheRace) {
    const struct {
        const char* scene;
        bool finished, custom;
        int position;
        const char* next;
    } cases[] = {{"Pista04", true, false, 1, "Pista05"},
                 {"Pista13", true, false, 2, "FinalDeJogo"},
                 {"Pista19", true, false, 2, "Menu_Veyra_Mobile_New"},
                 {"Pista07", false, false, 1, "Pista07"},
                 {"PistaPlayer_veyra", true, true, 1, "PistaPlayer_veyra"}};
    for (const auto& c : cases) {
        GlobalInfo::isCustomTrack = c.custom;
        Navigation_Loading::nextLevel = std::string(c.scene);  // as the race start left it
        LoadRace(c.scene);
        if (c.finished) Finish(c.position, 100, 25);
        screen->NextTrack();
        // Checked before the frame runs, because that frame swaps the race scene for the loading
        // scene and the screen goes with it.
        EXPECT_TRUE(Shown(screen->fakeLoading));
        Frames(1);
        EXPECT_EQ(NextLevel(), c.next) << c.scene;
        EXPECT_EQ(engine::World::Current().SceneName(), GlobalInfo::loading) << c.scene;
    }
}

// The level handed to the prize scene is PRO in both rows; only the message depends on whether the
// pro level was newly completed. Both fields start as NOVICE, so a field that NextTrack leaves
// untouched fails the checks.
TEST_F(RaceScreenTest, NextAfterTheLastProTrackShowsThePrizePageOfTheProLevel) {
    using Level = CongratulationsHandOff::LEVEL_TYPE;
    using Message = CongratulationsHandOff::MESSAGE_TYPE;
    // No new completion: the page left from an earlier prize (here the novice one) must not show.
    const struct {
        int proCompleted;
        Message message;
    } cases[] = {{1, Message::PRO}, {0, Message::DEFAULT}};
    for (const auto& c : cases) {
        GlobalInfo::difficulty = 1;
        GlobalInfo::nivelProCompletado = c.proCompleted;
        CongratulationsHandOff::level = Level::NOVICE;
        CongratulationsHandOff::message = Message::NOVICE;
        LoadRace("Pista13");
        Finish(2, 100, 25);
        screen->NextTrack();
        Frames(1);
        EXPECT_EQ(NextLevel(), "FinalDeJogo") << c.proCompleted;
        EXPECT_EQ(CongratulationsHandOff::level, Level::PRO) << c.proCompleted;
        EXPECT_EQ(CongratulationsHandOff::message, c.message) << c.proCompleted;
    }
}

// Pista05 is the last novice track, so winning it with the novice level not yet completed sends
// both exits to the prize scene first. The exit the player chose is not lost: its button label and
// its target scene travel along in the two optional hand-off fields.
TEST_F(RaceScreenTest, RestartAndMenuAfterCompletingACategoryGoToThePrizeFirst) {
    GlobalInfo::difficulty = 1;
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"CallMainMenu", "MENU", "Menu_Veyra_Mobile_New"}, {"RestartRace", "RACE", "Pista05"}};
    for (auto [exit, label, target] : cases) {
        // Set back for each exit, so that the second win counts as a new completion whatever the
        // first one stored.
        GlobalInfo::nivelNoviceCompletado = 0;
        CongratulationsHandOff::lblButtonOptional.reset();
        LoadRace("Pista05");
        Finish(1, 100, 25);
        // Called by name through the screen's call table, so the test also fails if one of these
        // names drops out of the table.
        screen->Calls().Invoke(*screen, exit);
        Frames(1);
        EXPECT_EQ(NextLevel(), "FinalDeJogo") << exit;
        EXPECT_EQ(CongratulationsHandOff::lblButtonOptional.value_or(""), label) << exit;
        EXPECT_EQ(CongratulationsHandOff::nextLevelOptional.value_or(""), target) << exit;
        EXPECT_EQ(engine::Time::Scale(), GlobalInfo::DEFAULT_TIME_SCALE);
    }
    // Before the finish the race is simply loaded again, and the running position is stored nowhere.
    CongratulationsHandOff::lblButtonOptional.reset();
    LoadRace("Pista05");
    screen->InitializeInGame();
    RunGame(2);
    // Both copies are taken after the race has run for two seconds and just before the restart, so
    // a difference further down can only come from the restart itself.
    const auto positions = GlobalInfo::PositionsByTrack;
    const std::string stored = PlayerPrefsX::GetString("PositionsByTrack_1");
    screen->RestartRace();
    Frames(1);
    EXPECT_EQ(NextLevel(), "Pista05");
    EXPECT_FALSE(CongratulationsHandOff::lblButtonOptional);
    EXPECT_EQ(GlobalInfo::PositionsByTrack, positions);
    EXPECT_EQ(PlayerPrefsX::GetString("PositionsByTrack_1"), stored);
}

// Pausing has two stages. The flag, the music, the start-light camera and the panel change in the
// frame of the key press, while the time scale falls to 0 only once the panel has slid in.
// Resuming must bring back the scale found at the pause, here 3, and not the default one.
TEST_F(RaceScreenTest, TheBackKeyPausesAfterTheSlideAndResumesWithTheTimeScaleBefore) {
    LoadRace("Pista03");
    screen->InitializeInGame();
    RunGame(0.5);
    engine::Time::SetScale(3);  // a scale other than the race's, to see it restored
    Feed({.kind = engine::InputEvent::Kind::KeyDown, .key = engine::Key::Escape});
    Frames(1);  // the Back key calls "PauseGame" in this frame
    // Read after the frame that began the pause, so the time measured below counts from that
    // frame.
    const double start = engine::Time::GameTime();
    ASSERT_TRUE(screen->isGamePaused);
    EXPECT_TRUE(music->forcePause);
    EXPECT_FALSE(Shown(screen->cameraSemaforo));
    EXPECT_EQ(screen->inGamePanelManager->currentPanel, screen->PANEL_IN_GAME_PAUSE.Get());
    // The key is let go so that the next KeyDown is a new press and not one still held.
    Feed({.kind = engine::InputEvent::Kind::KeyUp, .key = engine::Key::Escape});
    // The bound of 200 frames, 10 s of game time at 0.05 s each, ends the loop even if the game
    // never stands still; the checks below then fail instead of the test hanging.
    for (int i = 0; i < 200 && engine::Time::Scale() > 0; ++i) Frames(1);
    // It stands still in the first frame whose game time reaches 1.15 s; a frame here is 0.05 s.
    const double stood = engine::Time::GameTime() - start;
    // 1.15 s is 23 frames of 0.05 s, so rounding in the summed time decides whether the stop comes
    // at frame 23 or 24. The range up to 1.20 s, with a little slack at both ends, accepts either.
    EXPECT_GE(stood, 1.15 - 1e-6);
    EXPECT_LT(stood, 1.15 + 0.05 + 1e-6);
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    Feed({.kind = engine::InputEvent::Kind::KeyDown, .key = engine::Key::Escape});
    Frames(2);
    EXPECT_FALSE(screen->isGamePaused);
    EXPECT_EQ(engine::Time::Scale(), 3.0f);
    EXPECT_FALSE(music->forcePause);
    EXPECT_TRUE(Shown(screen->cameraSemaforo));
    EXPECT_EQ(screen->inGamePanelManager->currentPanel, screen->PANEL_IN_GAME_MAIN_DEFAULT.Get());
}

// The choice is set to 1 before each load and one button is pressed. On the player-built track
// East leaves it at 1, where on a built-in track it would become 2.
TEST_F(RaceScreenTest, CameraButtonsSetTheChoiceAndTheRadios) {
    const struct {
        engine::GamepadButton button;
        bool custom;
        int camera;
    } cases[] = {{engine::GamepadButton::West, false, 0},
                 {engine::GamepadButton::North, false, 1},
                 {engine::GamepadButton::East, false, 2},
                 {engine::GamepadButton::East, true, 1}};  // no perspective on a player-built track
    for (const auto& c : cases) {
        GlobalInfo::isCustomTrack = c.custom;
        GlobalInfo::cameraSec = 1;
        LoadRace("Pista03");
        Feed({.kind = engine::InputEvent::Kind::GamepadButtonDown, .button = static_cast<int>(c.button)});
        Frames(1);
        EXPECT_EQ(GlobalInfo::cameraSec, c.camera);
        // The order follows the camera numbers, 0 top, 1 racer and 2 perspective, so the index of
        // the blue radio is the choice itself and the other two must be gray.
        const engine::gui::Graphic* radios[] = {screen->camera_RadioButton_Top.Get(),
                                                screen->camera_RadioButton_Racer.Get(),
                                                screen->camera_RadioButton_Perspective.Get()};
        if (!c.custom) {
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(radios[i]->color, i == c.camera ? palette->color_Blue : palette->color_Gray) << i;
            }
            EXPECT_EQ(PlayerPrefsX::GetInt("camera"), c.camera);
        }
    }
}

// Only a registered client that reports success may lead to the success panel. A failed upload,
// one that never settles and a missing client all end on the failure panel, and closing the
// notification leads back to the results from either.
TEST_F(RaceScreenTest, AnUploadThatOutlivesItsDeadlineShowsTheFailure) {
    const struct {
        NetworkRecordsHandOff::Status outcome;
        bool registered;
    } cases[] = {{NetworkRecordsHandOff::Status::SENDING, true},
                 {NetworkRecordsHandOff::Status::SUCCESSFULLY, true},
                 {NetworkRecordsHandOff::Status::FAILED, true},
                 {NetworkRecordsHandOff::Status::SUCCESSFULLY, false}};
    for (const auto& c : cases) {
        LoadRace("Pista03");
        FakeRecords& client = engine::Object::Create("NetworkRecords").AddComponent<FakeRecords>();
        client.outcome = c.outcome;
        if (c.registered) NetworkRecordsHandOff::Register(&client);
        screen->SendRecord();
        EXPECT_EQ(client.uploads, c.registered ? 1 : 0);
        const bool sent = c.registered && c.outcome == NetworkRecordsHandOff::Status::SUCCESSFULLY;
        if (c.outcome == NetworkRecordsHandOff::Status::SENDING) {
            // At 9.5 s the unanswered upload must still show as being sent, so the deadline may
            // not fall earlier than that.
            Frames(static_cast<int>(9.5 / kFrame));  // real seconds, at the race's time scale
            EXPECT_EQ(screen->inGamePanelManager->currentPanel, screen->PANEL_IN_GAME_SENDING_RECORD.Get());
        }
        // For the quick outcomes 11 s is far beyond the client's half second. For the unanswered
        // one it adds up to 20.5 s, by which time the deadline must have passed.
        Frames(static_cast<int>(11 / kFrame));
        EXPECT_EQ(screen->inGamePanelManager->currentPanel,
                  sent ? screen->PANEL_IN_GAME_SEND_RECORD_SUCCESS.Get()
                       : screen->PANEL_IN_GAME_SEND_RECORD_FAIL.Get());
        screen->CloseSendRecordNotification();
        EXPECT_EQ(screen->inGamePanelManager->currentPanel, screen->PANEL_IN_GAME_RESULTS.Get());
        // Cleared on each pass, so that no pointer to this pass's client is left behind and the
        // row without a client really has none.
        NetworkRecordsHandOff::Register(nullptr);
    }
}

// The message needs both a ghost race and ghost data that loaded. In the other two rows the call
// must change nothing: no pause, and time goes on.
TEST_F(RaceScreenTest, TheLostConnectionMessageComesInGhostRacesOnly) {
    const std::tuple<GlobalInfo::GameModes, bool, bool> cases[] = {
        {GlobalInfo::GameModes::GhostMode, true, true},
        {GlobalInfo::GameModes::GhostMode, false, false},
        {GlobalInfo::GameModes::Championship, true, false}};
    for (auto [mode, loaded, shown] : cases) {
        GlobalInfo::currentGameMode = mode;
        GlobalInfo::GhostDataLoadedSucessful = loaded;
        LoadRace("Pista03");
        screen->PSNOutErrorMessage();
        // Two seconds outlast the 1.15 s slide, so by now the time scale has settled at 0 if a
        // pause was started.
        RunGame(2);
        EXPECT_EQ(screen->isGamePaused, shown);
        EXPECT_EQ(engine::Time::Scale() == 0, shown);
        if (!shown) continue;
        EXPECT_EQ(screen->inGamePanelManager->currentPanel,
                  screen->PANEL_IN_GAME_LOST_CONNECTION_ERROR.Get());
        screen->PauseGame();  // resumes
        Frames(1);
        EXPECT_FALSE(screen->isGamePaused);
        EXPECT_EQ(engine::Time::Scale(), GlobalInfo::DEFAULT_TIME_SCALE);
    }
}

TEST_F(RaceScreenTest, OnTheResultsTheBackKeyLeavesForTheMainMenuAsTheBackButtonDoes) {
    LoadRace("Pista03");
    screen->InitializeInGame();
    RunGame(0.5);
    Finish(1, 80.0f, 19.0f);
    screen->CallEndGame();
    Frames(1);
    // The helper holds the name of the method that the Back key calls. During the race that is
    // "PauseGame"; CallEndGame must have replaced it, or the key would pause on the results.
    EXPECT_EQ(SimpleAndroidHelper::Instance().methodName, "CallMainMenu");
    BackKey();  // the race scene goes, the screen with it
    EXPECT_EQ(Navigation_Loading::nextLevel, "Menu_Veyra_Mobile_New");
}

// No frame runs between the pause and the end of the race, so the stop at the end of the slide is
// still pending when the results come up. CallEndGame has to call it off and undo the pause, or
// time would stop 1.15 s later under the results.
TEST_F(RaceScreenTest, FinishingDuringThePauseSlideLeavesTheResultsRunning) {
    LoadRace("Pista03");
    screen->InitializeInGame();
    RunGame(0.5);
    screen->PauseGame();
    ASSERT_TRUE(screen->isGamePaused);
    Finish(2, 80.0f, 19.0f);
    screen->CallEndGame();
    RunGame(2);  // past the slide's 1.15 s
    EXPECT_GT(engine::Time::Scale(), 0.0f) << "the results must not stand still";
    EXPECT_FALSE(screen->isGamePaused);
    EXPECT_FALSE(music->forcePause);
    EXPECT_EQ(screen->inGamePanelManager->currentPanel, screen->PANEL_IN_GAME_RESULTS.Get());
}

}  // namespace

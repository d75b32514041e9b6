// The HUD's fixed labels and its refresh.

#include "race/screens/RaceScreenFixture.h"
#include "tracks/model/PistaPlayerEd.h"

namespace {

using Mode = GlobalInfo::GameModes;

// An empty name and a missing one both fall back to "PLAYER", on the normal and on the practice
// label.
TEST_F(RaceScreenTest, NameLabelsShowTheStoredNameOrPlayer) {
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"ANA", "ANA"}, {"", "PLAYER"}, {std::nullopt, "PLAYER"}};
    for (const auto& [stored, shown] : cases) {
        GlobalInfo::playerNameLoad = stored;
        LoadRace("Pista03");
        Frames(3);
        EXPECT_EQ(screen->playerName->Text(), shown);
        EXPECT_EQ(screen->practice_PlayerName->Text(), shown);
    }
    // No scene is loaded here: the name changes while the race screen is up, and the practice
    // label must follow within a frame.
    GlobalInfo::playerNameLoad = "ANA";
    Frames(1);
    GlobalInfo::playerNameLoad = "BRUNO";
    Frames(1);
    EXPECT_EQ(screen->practice_PlayerName->Text(), "BRUNO");
}

// The slot label counts from one, so lane 2 reads "SLOT 3". The last row casts a number to a mode
// to reach the fallback label "RACE".
TEST_F(RaceScreenTest, SlotModeAndCarIconLabels) {
    const std::pair<Mode, const char*> modes[] = {
        {Mode::Practice, "PRACTICE"},        {Mode::Championship, "CHAMPIONSHIP"},
        {Mode::ExtraTracks, "EXTRA TRACKS"}, {Mode::GhostMode, "GHOST MODE"},
        {Mode::YourTracks, "YOUR TRACKS"},   {Mode::Contest, "CONTEST"},
        {Mode::Community, "COMMUNITY"},      {static_cast<Mode>(9), "RACE"}};
    GlobalInfo::Equipments[0] = 7;
    for (auto [mode, label] : modes) {
        GlobalInfo::currentGameMode = mode;
        LoadRace("Pista03");
        // Set after the load, because each load builds a new Instanciador. StartInterface is then
        // called again to write the labels from the new lane.
        race->playercar = 2;
        screen->StartInterface();
        EXPECT_EQ(screen->currentGameMode->Text(), label);
        EXPECT_EQ(screen->playerCurrentSlot->Text(), "SLOT 3");
        EXPECT_EQ(screen->practice_PlayerCurrentSlot->Text(), "SLOT 3");
        // Practice has its own row of icons. Only the icon whose index equals the equipped car, 7,
        // may show.
        const auto& icons = mode == Mode::Practice ? screen->practice_PlayerCarIcon : screen->playerCarIcon;
        for (size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(Shown(icons[i]), i == 7) << label << " " << i;
    }
}

// The rows sit on the edges of the categories: novice starts at Pista00, advanced at 06, pro at 11
// and extra at 14. The number starts again at 01 in each, so Pista13 is 13 - 11 + 1 = 3, "PRO
// TRACK 03". A scene name without a number gets a fixed text after the difficulty.
TEST_F(RaceScreenTest, TrackLabelNamesDifficultyCategoryAndNumber) {
    const struct {
        const char* scene;
        int difficulty;
        const char* label;
    } cases[] = {{"Pista00", 1, "NORMAL / NOVICE TRACK 01"}, {"Pista05", 0, "EASY / NOVICE TRACK 06"},
                 {"Pista06", 0, "EASY / ADVANCED TRACK 01"}, {"Pista11", 2, "HARD / PRO TRACK 01"},
                 {"Pista13", 1, "NORMAL / PRO TRACK 03"},    {"Pista14", 1, "NORMAL / EXTRA TRACK 01"},
                 {"Pista19", 2, "HARD / EXTRA TRACK 06"},    {"PistaPlayer_veyra", 1, "NORMAL / TRACK_NAME"}};
    for (const auto& c : cases) {
        GlobalInfo::difficulty = c.difficulty;
        LoadRace(c.scene);
        screen->StartInterface();
        EXPECT_EQ(screen->currentGameDifficultyAndTrackName->Text(), c.label) << c.scene;
        EXPECT_TRUE(Shown(screen->cameraPerspective));
    }
}

// With the custom flag and the track's info set, the label is the bare name without a difficulty.
// The same scene without them, in the test above, keeps the difficulty and the perspective camera.
TEST_F(RaceScreenTest, OnAPlayerTrackTheLabelIsItsNameAndThePerspectiveCameraIsHidden) {
    GlobalInfo::isCustomTrack = true;
    PistaPlayerEd::customTrackInfo = CustomTrackInfo();
    PistaPlayerEd::customTrackInfo->SetTrackName("CITY LOOP");
    LoadRace("PistaPlayer_veyra");
    screen->StartInterface();
    EXPECT_EQ(screen->currentGameDifficultyAndTrackName->Text(), "CITY LOOP");
    EXPECT_FALSE(Shown(screen->cameraPerspective));
}

// Goes through three states in one scene: waiting at the start, racing on the slot, and off the
// slot with more laps counted than the HUD shows.
TEST_F(RaceScreenTest, HudRefreshBeforeAndDuringTheRace) {
    LoadRace("Pista03");
    screen->InitializeInGame();
    timer->position = 3;
    RunGame(0.5);
    EXPECT_EQ(screen->playerCurrentPosition->Text(), "1");  // the car has not started
    EXPECT_EQ(screen->playerCurrentLap->Text(), "1");
    EXPECT_EQ(screen->playerVelocimeter->Value(), 0.0f);

    race->Started = true;
    car->active = true;
    car->voltas = 2;  // the timing record takes the lap from the car
    model->currentCarAccel = 1;
    // Forward on the stick reads as negative, so -0.5 is half throttle. With an acceleration of 1
    // the gauge must come to rest at 0.5.
    StickReads(-0.5f);
    RunGame(0.3);
    EXPECT_EQ(timer->Lap, 2);
    // The clocks run while the car races: the times shown are the record's at the refresh.
    timer->LapTime = 75.5f;
    timer->BestLapTime = 5.25f;
    screen->UpdateInterface();
    EXPECT_EQ(screen->playerCurrentPosition->Text(), "3");
    EXPECT_EQ(screen->playerCurrentLap->Text(), "2");
    // 75.5 s is one minute and 15.50 s. Seconds are padded to two digits, so 5.25 s reads
    // "0:05.25".
    EXPECT_EQ(screen->playerTime->Text(), "1:15.50");
    EXPECT_EQ(screen->playerBestLap->Text(), "0:05.25");
    EXPECT_EQ(NetworkRecordsHandOff::bestLap, "0:05.25");
    // Laps count from one and tiles from zero: on lap 2 the tile at index 1 is green.
    EXPECT_EQ(screen->lapsTiles[1]->color, palette->color_Green);
    EXPECT_NE(screen->lapsTiles[0]->color, palette->color_Green);
    EXPECT_NEAR(screen->playerVelocimeter->Value(), 0.5f, 1e-4);
    EXPECT_TRUE(Shown(screen->carReslotStatusOn));
    EXPECT_FALSE(Shown(screen->tapToReslot));

    car->energized = false;
    // Six laps on the car must still read "4", the highest lap the label shows.
    car->voltas = 6;
    RunGame(0.3);
    EXPECT_EQ(screen->playerCurrentLap->Text(), "4");
    EXPECT_LT(screen->playerVelocimeter->Value(), 0.5f);  // sinks off the slot
    EXPECT_FALSE(Shown(screen->carReslotStatusOn));
    EXPECT_TRUE(Shown(screen->carReslotStatusOff));
    EXPECT_TRUE(Shown(screen->tapToReslot));
}

// The call needs a car that is off the slot and not on its way back, so either guide flag hides
// it. The status icon follows the energized flag alone.
TEST_F(RaceScreenTest, TheReslotCallStandsOnlyWhileATapWouldPutTheCarBack) {
    LoadRace("Pista03");
    car->active = true;
    struct Case {
        bool energized, recovery, religar;
        bool called;  ///< "TAP TO RESLOT" shows.
    };
    const Case cases[] = {{true, false, false, false},
                          {false, false, false, true},
                          {false, true, false, false},   // already gliding back by itself
                          {false, false, true, false}};  // back and settling
    for (const Case& c : cases) {
        car->energized = c.energized;
        guide->recovery = c.recovery;
        guide->religar = c.religar;
        // Called directly, with no frame in between, so the flags are read just as they were set.
        screen->UpdateInterface();
        EXPECT_EQ(Shown(screen->tapToReslot), c.called) << c.energized << c.recovery << c.religar;
        EXPECT_EQ(Shown(screen->carReslotStatusOff), !c.energized) << c.energized << c.recovery << c.religar;
    }
}

// Before the start a reslot request is ignored. Once the car is active the space key must set off
// the recovery.
TEST_F(RaceScreenTest, ReslotWorksOnlyOnceTheCarHasStarted) {
    LoadRace("Pista03");
    screen->ReslotCar();
    EXPECT_FALSE(guide->recovery);
    car->active = true;
    Feed({.kind = engine::InputEvent::Kind::KeyDown, .key = engine::Key::Space});
    Frames(1);
    EXPECT_TRUE(guide->recovery);
}

}  // namespace

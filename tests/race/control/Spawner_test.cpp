/*
 * Checks how loading a race fills the four-lane grid and how the countdown then starts the cars.
 * The grid tests write their choices into GlobalInfo, and seed the random generator where a draw
 * matters, before LoadRace, because the lanes and cars are settled by the time it returns. They
 * then read the result from the spawner, the camera, the screen and the cars. The countdown tests
 * add a silent beep source and step frames to observe timing, pitch and the engine start.
 */
#include <algorithm>
#include <set>

#include "RaceControlFixture.h"
#include "core/NetworkRecordsHandOff.h"

namespace {

struct LaneCase {
    bool always;
    bool early;
    int difficulty;
    GlobalInfo::GameModes mode;
    int normalPlaceOnTrack5;
    bool middleOnly;
};

}  // namespace

class SpawnerTest : public RaceControlTest {
protected:
    /// The lanes the player got over several seeded loads of a race whose spawner has the scene's flags
    /// `always` and `early`.
    std::set<int> PlayerLanes(bool always, bool early, int loads = 24) {
        std::set<int> lanes;
        // Fixed seeds make the draws repeatable. The tests compare exact sets, so the loads must
        // be enough for each permitted lane to turn up at least once.
        for (int seed = 1; seed <= loads; ++seed) {
            engine::Random::Seed(seed);
            // The flags go in through the callback because the lane is already drawn when LoadRace
            // returns; setting them afterwards would come too late.
            RaceScene race = LoadRace("Race", [&](Instanciador& spawner) {
                spawner.middleLanesAlways = always;
                spawner.middleLanesEarly = early;
            });
            lanes.insert(race.spawner->playercar);
        }
        return lanes;
    }
};

TEST_F(SpawnerTest, MiddleLanesOnlyAsTheScenesFlagsAndProgressSay) {
    using M = GlobalInfo::GameModes;
    // The always flag decides alone, whatever the mode. The early flag needs difficulty 1,
    // Championship and place 0 together: from the fifth row on, each row breaks one of these and
    // expects false.
    const LaneCase cases[] = {
        {true, false, 0, M::Practice, 0, true},      {true, false, 2, M::ExtraTracks, 1, true},
        {false, true, 1, M::Championship, 0, true},  {false, false, 1, M::Championship, 0, false},
        {false, true, 1, M::Championship, 3, false}, {false, true, 2, M::Championship, 0, false},
        {false, true, 0, M::Championship, 0, false}, {false, true, 1, M::Practice, 0, false},
    };
    for (const LaneCase& c : cases) {
        GlobalInfo::difficulty = c.difficulty;
        GlobalInfo::currentGameMode = c.mode;
        // Twenty zeros replace the list, so index 5 exists and the place written by the row before
        // is gone.
        GlobalInfo::PositionsByTrack[1] = std::vector<int>(20);
        GlobalInfo::PositionsByTrack[1][5] = c.normalPlaceOnTrack5;
        Instanciador spawner;
        spawner.middleLanesAlways = c.always;
        spawner.middleLanesEarly = c.early;
        EXPECT_EQ(spawner.MiddleLanesOnly(), c.middleOnly) << c.always << c.early << " " << c.difficulty;
    }
}

TEST_F(SpawnerTest, PlayerLaneFollowsTheTrackAndProgress) {
    EXPECT_EQ(PlayerLanes(true, false), (std::set<int>{1, 2}));
    EXPECT_EQ(PlayerLanes(false, false), (std::set<int>{0, 1, 2, 3}));
    GlobalInfo::difficulty = 1;
    EXPECT_EQ(PlayerLanes(false, true), (std::set<int>{1, 2})) << "Normal, track 5 never placed";
    // Writes into the existing list, so it must already hold at least six entries here. A place of
    // 2 reopens the outer lanes 0 and 3.
    GlobalInfo::PositionsByTrack[1][5] = 2;
    EXPECT_EQ(PlayerLanes(false, true), (std::set<int>{0, 1, 2, 3})) << "Normal, track 5 placed";
}

TEST_F(SpawnerTest, PracticeSpawnsOnlyThePlayersCar) {
    GlobalInfo::currentGameMode = GlobalInfo::GameModes::Practice;
    GlobalInfo::Equipments[0] = 7;
    for (int seed = 1; seed <= 8; ++seed) {
        engine::Random::Seed(seed);
        RaceScene race = LoadRace("Pista03");
        const int lane = race.spawner->playercar;
        // GridIds gives -1 for a lane without a car: with the player in lane 2 the grid reads -1,
        // -1, 7, -1.
        std::vector<int> expected(4, -1);
        expected[lane] = 7;
        EXPECT_EQ(GridIds(*race.spawner), expected) << seed;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(bool(race.spawner->OficialT[i]), i == lane) << seed;
        EXPECT_EQ(race.spawner->player, race.spawner->OficialT[lane]);
    }
}

TEST_F(SpawnerTest, ComputerCarsAreDistinctOrdinaryCarsOtherThanThePlayers) {
    // 15 is the last ordinary id and 17 a prize car, so the computer's draw is tried with the
    // player's car inside and outside its range of 0 to 15.
    for (int playerCar : {3, 0, 15, 17}) {
        GlobalInfo::Equipments[0] = playerCar;
        for (int seed = 1; seed <= 10; ++seed) {
            // The player ids stay below 31, so no two of the forty runs share a seed: car 3 gives
            // 34, 65 and so on.
            engine::Random::Seed(seed * 31 + playerCar);
            RaceScene race = LoadRace("Pista04");
            std::vector<int> ids = GridIds(*race.spawner);
            EXPECT_EQ(ids[race.spawner->playercar], playerCar);
            std::set<int> computer;
            for (int lane = 0; lane < 4; ++lane) {
                // The player's own car is left out, since a prize car such as 17 would fail the
                // limit below.
                if (lane == race.spawner->playercar) continue;
                EXPECT_GE(ids[lane], 0);
                EXPECT_LT(ids[lane], 16) << "never a prize car";
                EXPECT_NE(ids[lane], playerCar);
                computer.insert(ids[lane]);
            }
            EXPECT_EQ(computer.size(), 3u) << "player car " << playerCar << ", seed " << seed;
        }
    }
}

TEST_F(SpawnerTest, PlayersCarIsWiredToCameraModelAndLane) {
    GlobalInfo::Equipments[0] = 5;
    engine::Random::Seed(4);
    RaceScene race = LoadRace("Pista02");
    const int lane = race.spawner->playercar;
    engine::Object& car = *race.spawner->ingamecars[lane];
    auto* acel = car.GetComponent<CarAcceleration>();
    EXPECT_TRUE(car.Name().ends_with("player"));
    EXPECT_TRUE(acel->player);
    EXPECT_EQ(race.camera->target, &car);
    EXPECT_EQ(race.camera->targetfront, car.FindChild("train"));
    EXPECT_EQ(race.camera->targetacel, acel);
    EXPECT_EQ(race.screen->playerCar, acel);
    EXPECT_EQ(race.screen->playerRecord, race.spawner->player);
    for (int i = 0; i < 4; ++i) {
        auto* each = race.spawner->ingamecars[i]->GetComponent<CarAcceleration>();
        EXPECT_EQ(each->slotNumber, i);
        EXPECT_EQ(each->Waypoint, race.spawner->Waypoints[i]);
        EXPECT_EQ(race.spawner->ingamecars[i]->Position(), race.spawner->posicoes[i]->Position());
        EXPECT_EQ(each->player, i == lane);
    }
    EXPECT_EQ(race.spawner->SpotPosition[2], engine::Vec3(120, 0, 0));
}

TEST_F(SpawnerTest, PerspectiveCameraBecomesTopOnPlayerBuiltTracks) {
    GlobalInfo::cameraSec = 2;
    GlobalInfo::isCustomTrack = true;
    LoadRace("PistaPlayer_veyra");
    EXPECT_EQ(GlobalInfo::cameraSec, 0);
    GlobalInfo::cameraSec = 2;
    GlobalInfo::isCustomTrack = false;
    LoadRace("Pista05");
    EXPECT_EQ(GlobalInfo::cameraSec, 2);
}

class CountdownTest : public RaceControlTest {
protected:
    struct Beep {
        float countdown;
        float pitch;
    };
    /// Runs the countdown at the race time scale, noting each beep that starts, until the cars have
    /// been started or `frames` have passed.
    std::vector<Beep> RunCountdown(RaceScene& race, int frames = 2000) {
        std::vector<Beep> beeps;
        engine::AudioSource& beep = *race.spawner->Beep;
        // Only the change from silent to playing counts; a clip lasting several frames would
        // otherwise be noted once a frame.
        bool wasPlaying = false;
        // The frame limit ends the loop even if the cars never start, so callers must check
        // Started or the number of beeps.
        for (int i = 0; i < frames && !race.spawner->Started; ++i) {
            Frames(1);
            if (beep.IsPlaying() && !wasPlaying) beeps.push_back({race.spawner->countdown, beep.Pitch()});
            wasPlaying = beep.IsPlaying();
        }
        return beeps;
    }
    RaceScene Race() {
        engine::Time::SetScale(GlobalInfo::DEFAULT_TIME_SCALE);
        RaceScene race = LoadRace("Pista06");
        // The source needs its clip and the spawner its handle before RunCountdown, which
        // dereferences Beep and watches it play.
        auto& beep = race.spawner->Object().AddComponent<engine::AudioSource>();
        beep.SetClip(SilentClip(0.2));
        race.spawner->Beep = beep;
        return race;
    }
};

TEST_F(CountdownTest, DefaultCountdownBeepsOnceHighThenStartsEngines) {
    RaceScene race = Race();
    // Taken after loading, so that only the countdown is measured: 5 / 0.125 = 40 game seconds.
    const double start = engine::Time::GameTime();
    std::vector<Beep> beeps = RunCountdown(race);
    ASSERT_EQ(beeps.size(), 1u);
    EXPECT_LE(beeps[0].countdown, 0.5f);
    EXPECT_GT(beeps[0].countdown, 0.0f);
    EXPECT_EQ(beeps[0].pitch, 2);
    ASSERT_TRUE(race.spawner->Started);
    EXPECT_LE(race.spawner->countdown, 0);
    EXPECT_NEAR(engine::Time::GameTime() - start, 40.0, 0.2) << "5 units at 0.125 a game second";
    Frames(1);  // the message arrives after the handler
    EXPECT_EQ(Running(race.spawner->ingamecars), 4);
    // With the engines off again, a second start message within the next 30 frames would show as a
    // running car.
    StopEngines(race.spawner->ingamecars);
    Frames(30);
    EXPECT_EQ(Running(race.spawner->ingamecars), 0) << "sent once";
}

TEST_F(CountdownTest, PassbyFiveBeepsAtEveryWholeValue) {
    RaceScene race = Race();
    race.spawner->passby = 5;
    std::vector<Beep> beeps = RunCountdown(race);
    ASSERT_EQ(beeps.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // The values run 5, 4, 3, 2, 1, 0. The tolerance lets a beep come half a unit ahead of its
        // value, as the single beep of the default countdown does at 0.5 or less.
        EXPECT_NEAR(beeps[i].countdown, 5 - i, 0.51) << i;
        EXPECT_EQ(beeps[i].pitch, i == 5 ? 2 : 1) << i;
    }
}

TEST_F(CountdownTest, HeldUntilAllowedAndThenTheLightsShow) {
    RaceScene race = Race();
    race.spawner->CanStart = false;
    // Compared for exact equality after 600 frames, ten real seconds, so even one small step of a
    // held countdown would show.
    const float held = race.spawner->countdown;
    Frames(600);
    EXPECT_EQ(race.spawner->countdown, held);
    EXPECT_FALSE(race.spawner->Started);
    EXPECT_FALSE(race.screen->Asked("lights"));
    race.spawner->SetCanStart();
    EXPECT_TRUE(race.screen->Asked("lights"));
    Frames(2);
    EXPECT_LT(race.spawner->countdown, held);
}

TEST_F(SpawnerTest, StoredChoicesOutOfRangeRaceAsTheirDefaults) {
    // Each row breaks all three choices at once. The last sits close to the limits: 20 is the
    // first car id past the catalogue, and camera 3 is one above the 2 that a built-in race keeps.
    const struct { int car, difficulty, camera; } stored[] = {{99, 7, 5}, {-1, -2, -3}, {20, 3, 3}};
    for (const auto& s : stored) {
        GlobalInfo::Equipments[0] = s.car;
        GlobalInfo::difficulty = s.difficulty;
        GlobalInfo::cameraSec = s.camera;
        RaceScene race = LoadRace("Pista02");
        EXPECT_EQ(GlobalInfo::Equipments[0], 0) << s.car;
        EXPECT_EQ(GlobalInfo::difficulty, 0) << s.difficulty;
        EXPECT_EQ(GlobalInfo::cameraSec, 0) << s.camera;
        EXPECT_EQ(
            race.spawner->ingamecars[race.spawner->playercar]->GetComponent<CarAcceleration>()->carenagem, 0);
    }
}

TEST_F(SpawnerTest, ABuiltInRaceCarriesNoPlayerTrackToTheLapUpload) {
    // These statics outlive a load, so one assignment serves both halves: the first race keeps the
    // values and the second empties them.
    NetworkRecordsHandOff::idCustomTrack = "812";
    NetworkRecordsHandOff::versionCustomTrack = "3";
    GlobalInfo::isCustomTrack = true;
    LoadRace("PistaPlayer_veyra");
    EXPECT_EQ(NetworkRecordsHandOff::idCustomTrack, "812") << "a player-built race keeps its track";
    GlobalInfo::isCustomTrack = false;
    LoadRace("Pista04");
    EXPECT_FALSE(NetworkRecordsHandOff::idCustomTrack);
    EXPECT_FALSE(NetworkRecordsHandOff::versionCustomTrack);
}

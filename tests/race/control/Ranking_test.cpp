#include "RaceControlFixture.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

namespace {

struct Progress {
    int lap;
    int waypoint;
    float toNext;
    bool finish;
    float total;
};

OfficialTimer Record(Progress p) {
    OfficialTimer r;
    r.Lap = p.lap;
    r.WaysPassed = p.waypoint;
    r.distancia = p.toNext;
    r.finish = p.finish;
    r.TotalTime = p.total;
    return r;
}

}  // namespace

TEST(RaceOrder, FinishedFirstByTimeThenLapsWaypointsAndDistance) {
    struct Case {
        Progress a, b;
        int expected;  ///< Sign of a.CompareTo(b).
    };
    const Case cases[] = {
        {{5, 0, 0, true, 70}, {4, 99, 0, false, 50}, -1},  // finished before running
        {{4, 99, 0, false, 50}, {5, 0, 0, true, 70}, 1},
        {{5, 0, 0, true, 58}, {5, 0, 0, true, 60}, -1},    // smaller total first
        {{5, 0, 0, true, 60}, {5, 0, 0, true, 60}, 0},     // equal totals not ordered
        {{3, 10, 5, false, 0}, {2, 90, 1, false, 0}, -1},  // more laps first
        {{2, 40, 5, false, 0}, {2, 41, 9, false, 0}, 1},   // more waypoints first
        {{2, 40, 5, false, 0}, {2, 40, 9, false, 0}, -1},  // nearer the next waypoint first
        {{2, 40, 5, false, 1}, {2, 40, 5, false, 9}, 0},   // running cars ignore their clocks
    };
    for (const Case& c : cases) {
        const OfficialTimer a = Record(c.a), b = Record(c.b);
        const int got = a.CompareTo(&b);
        EXPECT_EQ((got > 0) - (got < 0), c.expected) << c.a.lap << "/" << c.b.lap << " " << c.a.total;
    }
    const OfficialTimer alone = Record({1, 0, 0, false, 0});
    EXPECT_LT(alone.CompareTo(nullptr), 0) << "a missing record comes last";
}

class RankingTest : public RaceControlTest {
protected:
    /// A race on hold before the countdown, so the records keep what a test writes into them.
    RaceScene Race() {
        engine::Random::Seed(9);
        RaceScene race = LoadRace("Pista07");
        race.spawner->CanStart = false;
        records.clear();
        for (auto& r : race.spawner->OficialT) records.push_back(r.Get());
        player = race.spawner->player.Get();
        others.clear();
        for (OfficialTimer* r : records) {
            if (r && r != player) others.push_back(r);
        }
        return race;
    }
    static void Set(OfficialTimer& r, Progress p) {
        r.Lap = p.lap;
        r.WaysPassed = p.waypoint;
        r.distancia = p.toNext;
        r.finish = p.finish;
        r.TotalTime = p.total;
    }
    /// Enough frames for a few physics steps.
    void Steps() { Frames(3); }

    std::vector<OfficialTimer*> records, others;
    OfficialTimer* player = nullptr;
};

TEST_F(RankingTest, PlayerFinishingFirstStopsAllAndSpacesTheTotals) {
    RaceScene race = Race();
    Set(*player, {5, 0, 0, false, 60.0f});
    Set(*others[0], {4, 50, 3, false, 59.9f});
    Set(*others[1], {4, 40, 3, false, 59.8f});
    Set(*others[2], {3, 70, 3, false, 70.0f});
    Steps();
    const std::vector<engine::Ref<OfficialTimer>>& order = race.spawner->OficialT;
    const OfficialTimer* expected[4] = {player, others[0], others[1], others[2]};
    const float totals[4] = {60.0f, 61.0f, 62.0f, 70.0f};
    for (int place = 0; place < 4; ++place) {
        EXPECT_EQ(order[place].Get(), expected[place]) << place;
        EXPECT_FLOAT_EQ(order[place]->TotalTime, totals[place]) << place;
        EXPECT_EQ(order[place]->position, place + 1);
        EXPECT_TRUE(order[place]->finish);
    }
    EXPECT_TRUE(race.spawner->Finished);
    EXPECT_TRUE(race.ranking->_positionsLocked);
    // Frozen: a later change of progress no longer moves anybody.
    others[2]->TotalTime = 1;
    Steps();
    EXPECT_EQ(order[3].Get(), others[2]);
}

TEST_F(RankingTest, ComputerCarFinishingFirstKeepsItsTime) {
    RaceScene race = Race();
    Set(*others[0], {5, 0, 0, false, 58.0f});
    Set(*player, {4, 90, 1, false, 57.0f});
    Set(*others[1], {4, 20, 1, false, 40.0f});
    Set(*others[2], {4, 10, 1, false, 41.0f});
    Steps();
    EXPECT_TRUE(others[0]->finish);
    EXPECT_FALSE(race.spawner->Finished) << "the race goes on until the player finishes";
    EXPECT_EQ(others[0]->position, 1);
    EXPECT_EQ(player->position, 2);
    Set(*player, {5, 0, 0, false, 60.0f});
    Steps();
    const std::vector<engine::Ref<OfficialTimer>>& order = race.spawner->OficialT;
    EXPECT_EQ(order[0].Get(), others[0]);
    EXPECT_EQ(order[1].Get(), player);
    EXPECT_FLOAT_EQ(others[0]->TotalTime, 58.0f);
    EXPECT_FLOAT_EQ(player->TotalTime, 60.0f);
    EXPECT_FLOAT_EQ(order[2]->TotalTime, 61.0f);
    EXPECT_TRUE(race.spawner->Finished);
}

TEST_F(RankingTest, PracticeIsNeverRankedNorFinished) {
    GlobalInfo::currentGameMode = GlobalInfo::GameModes::Practice;
    RaceScene race = Race();
    Set(*player, {5, 0, 0, false, 60.0f});
    Steps();
    EXPECT_EQ(player->position, 0);
    EXPECT_FALSE(player->finish);
    EXPECT_FALSE(race.spawner->Finished);
}

TEST_F(RankingTest, SlowedOrPausedGameIsNotRanked) {
    for (float scale : {0.0f, 0.5f, 0.99f}) {
        RaceScene race = Race();
        engine::Time::SetScale(scale);
        player->position = 0;
        Set(*player, {5, 0, 0, false, 60.0f});
        Frames(120);
        EXPECT_EQ(player->position, 0) << scale;
        EXPECT_FALSE(player->finish) << scale;
        EXPECT_FALSE(race.spawner->Finished) << scale;
        engine::Time::SetScale(1);
        Steps();
        EXPECT_TRUE(race.spawner->Finished) << "ranked again at scale 1 after " << scale;
    }
}

TEST_F(RankingTest, AfterTheFinishCarsStandOnThePodiumInRaceOrder) {
    RaceScene race = Race();
    for (auto& car : race.spawner->ingamecars) car->AddComponent<engine::RigidBody>();
    Set(*player, {5, 0, 0, false, 60.0f});
    Set(*others[0], {4, 50, 3, false, 50});
    Set(*others[1], {4, 60, 3, false, 50});
    Set(*others[2], {4, 70, 3, false, 50});
    Steps();
    Frames(5);
    OfficialTimer* expected[4] = {player, others[2], others[1], others[0]};
    for (int place = 0; place < 4; ++place) {
        engine::Object& car = expected[place]->Whois();
        EXPECT_EQ(car.Position(), race.spawner->SpotPosition[place]) << place;
        EXPECT_TRUE(car.GetComponent<CarAcceleration>()->onlinemode);
        EXPECT_TRUE(car.GetComponent<engine::RigidBody>()->isKinematic);
    }
    EXPECT_EQ(race.camera->cameran, FollowCar::kRaceOver);
    EXPECT_TRUE(race.screen->Asked("results")) << "the results are called";
    expected[1]->Whois().SetPosition({0, 50, 0});
    Frames(1);
    EXPECT_EQ(expected[1]->Whois().Position(), race.spawner->SpotPosition[1]) << "parked every frame";
}

/// Moves the cars' lap counts and progress in physics steps, as their guides would: each car starts its
/// first lap (waypoint 100) at a step of its own and crosses the line for the last time `laps` steps on.
class LapScript : public engine::Behaviour {
public:
    std::vector<std::pair<CarAcceleration*, int>> cars;  ///< Each car and the step of its first lap.
    int laps = 0;                                        ///< Steps from the first lap to the last crossing.

    void OnPhysicsStep() override {
        for (auto [car, firstLap] : cars) {
            const int run = step_ - firstLap;
            car->voltas = run < 0 ? 0 : run < laps ? 1 : GlobalInfo::MAX_LAPS + 1;
            car->Wayspassed = std::clamp(run, 0, laps);
            car->distancia = 1;
        }
        ++step_;
    }

private:
    int step_ = 0;
};

TEST_F(RankingTest, LongFramesKeepTheOrderTheCarsCrossedTheLineIn) {
    // Frames of a quarter of a real second, the longest the engine counts: 75 steps at the race's scale.
    // The computer cars start their first laps late in the first frame and the player, a few steps
    // behind, early in the second; all four cross the line for the last time in the fifth. By the
    // clocks, which count whole frames from each car's first lap, the player would have won.
    engine::Time::SetScale(GlobalInfo::DEFAULT_TIME_SCALE);
    RaceScene race = Race();
    auto& script = race.spawner->Object().AddComponent<LapScript>();
    script.laps = 290;
    const int firstLaps[3] = {66, 68, 70};
    for (size_t i = 0; i < others.size(); ++i)
        script.cars.emplace_back(others[i]->IADATA.Get(), firstLaps[i]);
    script.cars.emplace_back(player->IADATA.Get(), 80);
    for (OfficialTimer* r : records) r->IADATA->active = true;
    Frames(1, 0.25);         // the records take their first laps at the frame's end
    std::vector<int> shown;  // the player's place as the HUD reads it, frame by frame from then on
    while (!race.spawner->Finished && shown.size() < 10) {
        Frames(1, 0.25);
        if (!race.spawner->Finished) shown.push_back(player->position);
    }
    ASSERT_TRUE(race.spawner->Finished);
    EXPECT_EQ(shown, std::vector<int>(4, 4));
    EXPECT_EQ(player->position, 4) << "the results read the place the HUD showed";
    EXPECT_EQ(race.spawner->OficialT[3].Get(), player);
    EXPECT_FLOAT_EQ(player->TotalTime, race.spawner->OficialT[2]->TotalTime)
        << "within a frame of the car ahead: a tie on the clocks, not a second behind";
}

class ClockTest : public RaceControlTest {};

TEST_F(ClockTest, ClocksStartAtLapOneAndCountRealSeconds) {
    engine::Time::SetScale(GlobalInfo::DEFAULT_TIME_SCALE);
    engine::Random::Seed(2);
    RaceScene race = LoadRace("Pista08");
    race.spawner->CanStart = false;
    OfficialTimer& record = *race.spawner->player;
    CarAcceleration& car = *record.IADATA;
    car.active = true;
    car.voltas = 0;
    Frames(60);
    EXPECT_EQ(record.TotalTime, 0) << "before waypoint 100";
    car.voltas = 1;
    Frames(60);  // one real second
    EXPECT_NEAR(record.TotalTime, 1.0, 0.02);
    EXPECT_NEAR(record.LapTime, 1.0, 0.02);
    EXPECT_EQ(record.BestLapTime, 0);
    car.Lapcomplete = true;
    car.voltas = 2;
    Frames(1);
    EXPECT_FALSE(car.Lapcomplete);
    EXPECT_NEAR(record.BestLapTime, 1.0, 0.02);
    Frames(30);
    car.Lapcomplete = true;
    Frames(1);
    EXPECT_NEAR(record.BestLapTime, 0.5, 0.02) << "a shorter lap is the best";
    Frames(90);
    car.Lapcomplete = true;
    Frames(1);
    EXPECT_NEAR(record.BestLapTime, 0.5, 0.02) << "a longer lap is not";
    record.finish = true;
    const float total = record.TotalTime;
    Frames(30);
    EXPECT_EQ(record.TotalTime, total);
    EXPECT_TRUE(car.finished);
    EXPECT_EQ(record.Lap, 2);
}

TEST_F(ClockTest, ClocksStandStillBeforeStartAndWhilePaused) {
    engine::Random::Seed(3);
    RaceScene race = LoadRace("Pista08");
    race.spawner->CanStart = false;
    OfficialTimer& record = *race.spawner->player;
    record.IADATA->voltas = 1;
    Frames(30);
    EXPECT_EQ(record.TotalTime, 0) << "engine not started";
    EXPECT_EQ(record.Lap, 0);
    record.IADATA->active = true;
    engine::Time::SetScale(0);
    Frames(30);
    EXPECT_EQ(record.TotalTime, 0) << "paused";
}

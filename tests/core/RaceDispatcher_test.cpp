/*
 * Tests what happens around a championship race: Navigation_Intermediate starts a race on the
 * screen registered for a mode, and after a race decides whether a prize scene follows.
 * CheckLastLevelUnlocked works from the finishing position passed in, the current scene, the
 * difficulty and GlobalInfo's flags and positions. It answers with the scene to load or with
 * nothing, and leaves its details in the statics of CongratulationsHandOff and
 * RaceChampionshipNotices. The tests therefore enter a scene first, make the call, and then read
 * those statics together with the stored preferences.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/GlobalInfo.h"
#include "core/HandOffs.h"
#include "core/Navigation_Intermediate.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/host/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace {

using Level = CongratulationsHandOff::LEVEL_TYPE;
using Message = CongratulationsHandOff::MESSAGE_TYPE;

class ChampionshipScreen : public engine::Behaviour {
public:
    // Counts the starts, so a call that should be ignored shows up as a change.
    int races = 0;
    void StartRace() { ++races; }
};

class RaceDispatcherTest : public CoreTest {
protected:
    engine::Engine engine{std::make_unique<engine::ManualClock>()};
    void Frame() {
        // GetClock gives a const Clock, but the object behind it is the non-const ManualClock
        // handed to the engine above, which makes both casts valid. Time moves before the frame
        // runs, so that each frame sees a step of 1/60 second.
        static_cast<engine::ManualClock&>(const_cast<engine::Clock&>(engine.GetClock())).Advance(1.0 / 60);
        engine.RunFrame();
    }
    void SetUp() override {
        CoreTest::SetUp();
        for (const auto& name : GlobalInfo::listScenesGameplay)
            engine::World::Current().RegisterScene(name, [] {});
        engine::World::Current().RegisterScene("Menu", [] {});
        // This notice is static and would keep the value that an earlier test left.
        RaceChampionshipNotices::SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION = false;
    }
    void InScene(const std::string& name) {
        engine::World::Current().LoadScene(name);
        // The frame carries out the load; the prize check must find the new scene name.
        Frame();
    }
};

TEST_F(RaceDispatcherTest, StartRaceReachesOnlyALiveScreenOfItsMode) {
    InScene("Menu");
    auto& screen = engine::Object::Create("Championship").AddComponent<ChampionshipScreen>();
    Navigation_Intermediate::RegisterRaceScreen(
        Navigation_Intermediate::RaceType::Championship, screen,
        [](engine::Behaviour& b) { static_cast<ChampionshipScreen&>(b).StartRace(); });
    // Another mode and the numbers 7 and -1, which match no mode, are ignored. The number 1
    // further down reaches the championship screen.
    Navigation_Intermediate::StartRace(Navigation_Intermediate::RaceType::Practice);
    Navigation_Intermediate::StartRace(7);
    Navigation_Intermediate::StartRace(-1);
    EXPECT_EQ(screen.races, 0);
    Navigation_Intermediate::StartRace(1);
    EXPECT_EQ(screen.races, 1);
    InScene("Pista00");  // the screen ends with its scene
    // `screen` now refers to an object that ended with the Menu scene, so its counter can no
    // longer be read. What remains to check is that the call returns and the scene stays.
    Navigation_Intermediate::StartRace(Navigation_Intermediate::RaceType::Championship);
    EXPECT_EQ(engine::World::Current().SceneName(), "Pista00");
}

TEST_F(RaceDispatcherTest, ACategoryIsCompletedOnceAtNormalAndEveryTimeAtEasy) {
    const struct {
        int difficulty;
        int position;
        bool prize;
        Message message;
        int flag;
    } cases[] = {
        {1, 2, false, Message::DEFAULT, 0},  // second place: nothing
        {1, 1, true, Message::NOVICE, 1},    // first completion
        {1, 1, false, Message::NOVICE, 1},   // again: nothing, the flag holds
    };
    InScene("Pista05");
    for (const auto& c : cases) {
        GlobalInfo::difficulty = c.difficulty;
        const auto result = Navigation_Intermediate::CheckLastLevelUnlocked(c.position);
        EXPECT_EQ(result.has_value(), c.prize) << c.position;
        if (c.prize) {
            EXPECT_EQ(*result, "FinalDeJogo");
            EXPECT_EQ(CongratulationsHandOff::level, Level::NOVICE);
            EXPECT_EQ(CongratulationsHandOff::message, c.message);
            EXPECT_TRUE(RaceChampionshipNotices::SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION);
        }
        // The flag in memory and its stored copy must agree after every call, including those
        // without a prize.
        EXPECT_EQ(GlobalInfo::nivelNoviceCompletado, c.flag);
        EXPECT_EQ(PlayerPrefsX::GetInt("nivelNoviceCompletado"), c.flag);
    }

    // Clears both copies of the flag, so that the easy part starts from a category not yet
    // completed.
    GlobalInfo::nivelNoviceCompletado = 0;
    PlayerPrefsX::DeleteKey("nivelNoviceCompletado");
    GlobalInfo::difficulty = 0;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Navigation_Intermediate::CheckLastLevelUnlocked(1).value_or(""), "FinalDeJogo");
        // The message still holds NOVICE from the normal part when this loop begins, so DEFAULT
        // shows that the call wrote it anew.
        EXPECT_EQ(CongratulationsHandOff::message, Message::DEFAULT);
        EXPECT_EQ(GlobalInfo::nivelNoviceCompletado, 0) << "easy never sets the flag";
    }
}

TEST_F(RaceDispatcherTest, EachCategoryHasItsLevelFlagKeyAndNotice) {
    const struct {
        const char* scene;
        Level level;
        Message message;
        int* flag;
        const char* key;
        bool advancedNotice, proNotice;
    } cases[] = {
        {"Pista05", Level::NOVICE, Message::NOVICE, &GlobalInfo::nivelNoviceCompletado,
         "nivelNoviceCompletado", true, false},
        {"Pista10", Level::ADVANCED, Message::ADVANCED, &GlobalInfo::nivelAdvancedCompletado,
         "nivelAdvancedCompletado", false, true},
        {"Pista13", Level::PRO, Message::PRO, &GlobalInfo::nivelProCompletado, "nivelProCompletado", false,
         false},
    };
    GlobalInfo::difficulty = 2;
    for (const auto& c : cases) {
        // Both notices are cleared for each case, as they are only ever seen raised and would
        // carry over.
        RaceChampionshipNotices::SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION = false;
        RaceChampionshipNotices::SHOW_PRO_LEVEL_UNLOCKED_NOTIFICATION = false;
        InScene(c.scene);
        EXPECT_EQ(Navigation_Intermediate::CheckLastLevelUnlocked(1).value_or(""), "FinalDeJogo") << c.scene;
        EXPECT_EQ(CongratulationsHandOff::level, c.level) << c.scene;
        EXPECT_EQ(CongratulationsHandOff::message, c.message) << c.scene;
        EXPECT_EQ(*c.flag, 1) << c.scene;
        EXPECT_EQ(PlayerPrefsX::GetInt(c.key), 1) << c.scene;
        EXPECT_EQ(RaceChampionshipNotices::SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION, c.advancedNotice)
            << c.scene;
        EXPECT_EQ(RaceChampionshipNotices::SHOW_PRO_LEVEL_UNLOCKED_NOTIFICATION, c.proNotice) << c.scene;
    }
    // Still in Pista13, now with the three flags at 1: the check moves on to the prize for all
    // tracks, and the positions hold no wins, because the calls above do not record any.
    EXPECT_FALSE(Navigation_Intermediate::CheckLastLevelUnlocked(1)) << "not every track is won";
    EXPECT_FALSE(PlayerPrefsX::HasKey("nivelExtraTracksCompletado"));
}

TEST_F(RaceDispatcherTest, EveryTrackWonAtEasyShowsThePrizeSceneWithoutAPrize) {
    GlobalInfo::difficulty = 0;
    GlobalInfo::nivelNoviceCompletado = GlobalInfo::nivelAdvancedCompletado = GlobalInfo::nivelProCompletado =
        1;
    GlobalInfo::PositionsByTrack[0].assign(20, 1);
    // Pista02 ends no category, so the answer can come only from the check on all tracks.
    InScene("Pista02");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Navigation_Intermediate::CheckLastLevelUnlocked(1).value_or(""), "FinalDeJogo");
        EXPECT_EQ(CongratulationsHandOff::level, Level::EXTRA_TRACKS);
        EXPECT_EQ(CongratulationsHandOff::message, Message::DEFAULT);
        // The flag stays 0 at easy, which is why the second pass gives the same result as the
        // first.
        EXPECT_EQ(GlobalInfo::nivelExtraTracksCompletado, 0);
    }
    // The race just finished must itself be won, even when the whole row already holds wins.
    EXPECT_FALSE(Navigation_Intermediate::CheckLastLevelUnlocked(2));
}

TEST_F(RaceDispatcherTest, EveryTrackWonAfterTheThreeCategoriesWinsTheLastPrize) {
    GlobalInfo::difficulty = 2;
    GlobalInfo::nivelNoviceCompletado = GlobalInfo::nivelAdvancedCompletado = GlobalInfo::nivelProCompletado =
        1;
    GlobalInfo::PositionsByTrack[2].assign(20, 1);
    // Track 19 in second place is the single gap, and it holds back the prize although the race in
    // Pista18 was won.
    GlobalInfo::PositionsByTrack[2][19] = 2;
    InScene("Pista18");
    EXPECT_FALSE(Navigation_Intermediate::CheckLastLevelUnlocked(1));
    // The win goes into the row before the check, which reads the table for every track and does
    // not add the position it is passed.
    GlobalInfo::PositionsByTrack[2][19] = 1;
    InScene("Pista19");
    EXPECT_EQ(Navigation_Intermediate::CheckLastLevelUnlocked(1).value_or(""), "FinalDeJogo");
    EXPECT_EQ(CongratulationsHandOff::level, Level::EXTRA_TRACKS);
    EXPECT_EQ(CongratulationsHandOff::message, Message::EXTRA_TRACKS);
    EXPECT_EQ(GlobalInfo::nivelExtraTracksCompletado, 1);
    // Novice is already completed here, and the extra tracks flag was set by the last call, so
    // neither prize is left to give.
    InScene("Pista05");
    EXPECT_FALSE(Navigation_Intermediate::CheckLastLevelUnlocked(1)) << "a completed novice falls through";
}

}  // namespace

/*
 * Checks the rules GlobalInfo applies to progress: prize coins, categories and cars that open,
 * completion checks and the strength of computer cars. The tests write finishing positions, flags
 * and item lists straight into GlobalInfo's static state and then ask one rule for its answer.
 * Positions live in one row per difficulty, so the current difficulty must be set before Result is
 * called or a rule is asked. Computer strength depends on the current scene as well, which
 * EnterScene changes.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/scene/World.h"

namespace {

void EnterScene(const std::string& name) {
    engine::World& world = engine::World::Current();
    // Several cases enter the same scene, so a name is registered only the first time.
    if (!world.HasScene(name)) world.RegisterScene(name, [] {});
    world.LoadScene(name);
    // Ends the frame by hand, as no engine runs here, so that the requested scene is the current
    // one when the rule reads it.
    world.EndFrame();
}

/// Sets positions at the current difficulty: `won` tracks to 1, `placed` tracks to 2.
void Result(std::initializer_list<int> won, std::initializer_list<int> placed = {}) {
    // The difficulty is used as an index unchecked, so it must be 0, 1 or 2 at this point. Tracks
    // not named keep their positions, so calls add up, and a track in both lists ends as 2.
    std::vector<int>& row = GlobalInfo::PositionsByTrack[static_cast<size_t>(GlobalInfo::difficulty)];
    for (int t : won) row[static_cast<size_t>(t)] = 1;
    for (int t : placed) row[static_cast<size_t>(t)] = 2;
}

// A local type with nothing but itemIndex: the rule takes an item of whatever type has that
// member, besides a plain id.
struct CarItem {
    int itemIndex;
};

}  // namespace

using Rules = CoreTest;

TEST_F(Rules, CoinsEarnedFollowsThePrizeTable) {
    // Each row is position, difficulty, coins. Positions outside 1 to 3 and difficulties outside 0
    // to 2 pay nothing, as the last four rows show.
    const int cases[][3] = {{1, 0, 2500}, {2, 0, 1000},  {3, 0, 500},   {1, 1, 5000}, {2, 1, 2000},
                            {3, 1, 1000}, {1, 2, 50000}, {2, 2, 10000}, {3, 2, 5000}, {4, 0, 0},
                            {0, 1, 0},    {1, 3, 0},     {1, -1, 0}};
    for (auto [position, difficulty, coins] : cases) {
        EXPECT_EQ(GlobalInfo::CoinsEarned(position, difficulty), coins) << position << " " << difficulty;
    }
}

TEST_F(Rules, CategoriesOpenOnAWinAtTheCurrentDifficulty) {
    GlobalInfo::difficulty = 1;
    // Second place on track 5 is not enough, nor is the win in row 0 while the difficulty is 1.
    // Track 5 opens the advanced category and track 10 the pro one.
    Result({}, {5});
    GlobalInfo::PositionsByTrack[0][5] = 1;  // won at another difficulty
    EXPECT_FALSE(GlobalInfo::IsAdvancedLevelUnLocked());
    Result({5});
    EXPECT_TRUE(GlobalInfo::IsAdvancedLevelUnLocked());
    EXPECT_FALSE(GlobalInfo::IsProLevelUnLocked());
    Result({10});
    EXPECT_TRUE(GlobalInfo::IsProLevelUnLocked());

    // Row 0 holds the win on track 5 written above, so the fallback to easy answers true.
    GlobalInfo::difficulty = 9;  // a value no screen sets reads as easy
    EXPECT_TRUE(GlobalInfo::IsAdvancedLevelUnLocked());
    // Cutting the row to three entries removes track 5, and reading past its end must give 0
    // rather than fail.
    GlobalInfo::PositionsByTrack[0].resize(3);  // and a short row as never finished
    EXPECT_FALSE(GlobalInfo::IsAdvancedLevelUnLocked());
    EXPECT_EQ(GlobalInfo::PositionAt(0, 25), 0);
}

TEST_F(Rules, PrizeCarsFollowTheCategoryFlags) {
    EXPECT_FALSE(GlobalInfo::IsSpecialCarUnlocked(CarItem{16}));
    GlobalInfo::nivelNoviceCompletado = 1;
    GlobalInfo::nivelAdvancedCompletado = 1;
    GlobalInfo::nivelProCompletado = 1;
    const std::pair<int, bool> cars[] = {{15, false}, {16, true},  {17, true},
                                         {18, true},  {19, false}, {20, false}};
    for (auto [id, unlocked] : cars) EXPECT_EQ(GlobalInfo::IsSpecialCarUnlocked(CarItem{id}), unlocked) << id;
    // Car 19 hangs on the extra tracks flag alone; the three category flags left it locked.
    GlobalInfo::nivelExtraTracksCompletado = 1;
    EXPECT_TRUE(GlobalInfo::IsSpecialCarUnlocked(19));
}

TEST_F(Rules, CompletionChecks) {
    EXPECT_FALSE(GlobalInfo::CheckAllItemsUnlocked());
    for (auto* items : {&GlobalInfo::Cars, &GlobalInfo::Chassi, &GlobalInfo::Wheel, &GlobalInfo::Engine}) {
        items->assign(items->size(), true);
    }
    EXPECT_TRUE(GlobalInfo::CheckAllItemsUnlocked());
    // One missing item in one of the four lists is enough to fail the check.
    GlobalInfo::Engine[5] = false;
    EXPECT_FALSE(GlobalInfo::CheckAllItemsUnlocked());

    // The extra tracks are 14 to 19; five wins out of six do not count as finished.
    Result({14, 15, 16, 17, 18});
    EXPECT_FALSE(GlobalInfo::CheckExtraTracksFinished());
    Result({19});
    EXPECT_TRUE(GlobalInfo::CheckExtraTracksFinished());
    EXPECT_FALSE(GlobalInfo::CheckAllTracksFinishedOnHard());
    GlobalInfo::PositionsByTrack[2].assign(20, 1);
    EXPECT_TRUE(GlobalInfo::CheckAllTracksFinishedOnHard());
}

TEST_F(Rules, ComputerCarsGrowStrongerWithTheFirstThreeWins) {
    const struct {
        const char* scene;
        int difficulty;
        bool customTrack;
        std::initializer_list<int> won;
        std::initializer_list<int> placed;
        int force;
    } cases[] = {
        {"Intro_pc", 2, true, {}, {}, 980},
        {"PistaPlayer_veyra", 0, true, {}, {}, 1000},
        {"Pista00", 2, false, {}, {}, 1000},
        {"Pista00", 0, false, {}, {}, 500},
        {"Pista00", 0, false, {0, 1, 2}, {}, 560},
        {"Pista00", 0, false, {0, 1, 2, 5, 10}, {}, 620},
        {"Pista00", 0, false, {0, 2, 3, 4}, {}, 520},  // stops at the first track not won
        {"Pista00",
         0,
         false,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
         {},
         620},
        {"Pista00", 1, false, {}, {}, 650},
        {"Pista01", 1, false, {0}, {}, 740},
        {"Pista02", 1, false, {}, {}, 750},
        {"Pista07", 1, false, {}, {}, 800},
        {"Pista00", 1, false, {0, 1, 2, 10}, {5}, 980},
        {"Pista00", 1, false, {0, 1, 2, 5, 10}, {}, 1000},  // 1040, capped
    };
    for (const auto& c : cases) {
        // Wins would otherwise pile up from case to case, as Result only adds to a row. The
        // difficulty is set before Result because it picks the row.
        GlobalInfo::Reset();
        EnterScene(c.scene);
        GlobalInfo::difficulty = c.difficulty;
        GlobalInfo::isCustomTrack = c.customTrack;
        Result(c.won, c.placed);
        EXPECT_EQ(GlobalInfo::GetAccelerationIA(), c.force) << c.scene << " difficulty " << c.difficulty;
    }
}

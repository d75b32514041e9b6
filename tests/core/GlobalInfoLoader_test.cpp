/*
 * Tests the boot step that fills the static GlobalInfo from the PlayerPrefsX store. The tests
 * prepare a save file or single keys, call LoadAllPlayerPrefsVariables, and compare the values in
 * memory, the keys in the store and the bytes on disk. Missing or unreadable entries take
 * defaults, short arrays are padded, long ones are kept, and numbers that would be bad indexes
 * become zero. Since the state is static, tests with several cases reset it before each one.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "CoreFixture.h"

using Loader = CoreTest;
using V = std::vector<int>;

namespace {
// A missing data file reads as an empty text, so a comparison with a written save fails instead of
// passing by accident.
std::string Golden(const char* name) {
    return CoreTest::ReadFile(std::filesystem::path(RAVOLT_TEST_FOLDER) / "data" / name);
}

/// The save file, counting the saves that reach it.
struct CountedFile : PCMacStrategy {
    using PCMacStrategy::PCMacStrategy;
    // Counts the attempt first and then lets the real back end write, so the file on disk can be
    // checked along with the number of saves.
    bool SaveDB(const std::string& database) override {
        ++saves;
        return PCMacStrategy::SaveDB(database);
    }
    int saves = 0;
};
}  // namespace

TEST_F(Loader, AFirstStartWritesExactlyTheDefaults) {
    auto file = std::make_unique<CountedFile>(DatabasePath());
    // The store takes ownership of the back end, but moving the pointer does not move the object.
    // The reference stays valid as long as this back end is in use.
    const CountedFile& counted = *file;
    PlayerPrefsX::UseBackEnd(std::move(file));
    // Both flags start as true so that the checks at the end can tell that the load cleared them.
    GlobalInfo::isQuickPlay = true;
    GlobalInfo::isCustomTrack = true;
    GlobalInfo::LoadAllPlayerPrefsVariables();

    EXPECT_EQ(SavedText(), Golden("first-start-database.json"));
    // All the defaults reach the file in a single save, not one save for each key.
    EXPECT_EQ(counted.saves, 1);
    EXPECT_TRUE(GlobalInfo::PlayerPrefsLoaded);
    EXPECT_EQ(GlobalInfo::PlayerName(), "PLAYER");
    EXPECT_EQ(GlobalInfo::PlayerEmail, "");
    EXPECT_EQ(GlobalInfo::PlayerCountryCode, "");
    EXPECT_EQ(GlobalInfo::volumefx, 1.0f);
    EXPECT_EQ(GlobalInfo::getGrana(), 0u);
    // Slots start at -1, unlike the other arrays here, because 0 is an ordinary value for them and
    // could not stand for an empty entry.
    EXPECT_EQ(GlobalInfo::LastSlots, V(30, -1));
    // 20 cars and 18 chassis, engines and wheels together.
    EXPECT_EQ(GlobalInfo::Cars.size() + GlobalInfo::Chassi.size() + GlobalInfo::Engine.size() +
                  GlobalInfo::Wheel.size(),
              38u);
    EXPECT_EQ(GlobalInfo::Equipments, V(50, 0));
    EXPECT_FALSE(GlobalInfo::isQuickPlay);
    EXPECT_FALSE(GlobalInfo::isCustomTrack);
}

TEST_F(Loader, StoredValuesReplaceTheDefaultsAndAreNotRewritten) {
    const std::string saved =
        R"({"money":"1500", "volumefx":"0.25", "volumemusic":"0", "difficulty":"2", "camera":"1", )"
        R"("playerName":"Ana", "playerEmail":"a@b.pt", "nivelProCompletado":"1", "KeyNumerGhostBeated":"4", )"
        R"("ContestWarningTimes":"2", "IsParticipatingContest":"1", "likedInFacebook":"1", "IsFirstTimeOnGhostMode":"1"})";
    StartWith(saved);
    // The save names no country, so the code already in memory must outlast the load.
    GlobalInfo::PlayerCountryCode = "PT";
    GlobalInfo::LoadAllPlayerPrefsVariables();

    EXPECT_EQ(GlobalInfo::getGrana(), 1500u);
    // The balance is rotated in memory, so the raw number must differ from the loaded amount.
    EXPECT_NE(GlobalInfo::money, 1500u);
    EXPECT_EQ(GlobalInfo::volumefx, 0.25f);
    EXPECT_EQ(GlobalInfo::volumemusic, 0.0f);
    EXPECT_EQ(GlobalInfo::difficulty, 2);
    EXPECT_EQ(GlobalInfo::cameraSec, 1);
    EXPECT_EQ(GlobalInfo::PlayerName(), "Ana");
    EXPECT_EQ(GlobalInfo::PlayerEmail, "a@b.pt");
    EXPECT_EQ(GlobalInfo::PlayerCountryCode, "PT");
    EXPECT_EQ(GlobalInfo::nivelProCompletado, 1);
    EXPECT_EQ(GlobalInfo::numberGhostBeated, 4);
    EXPECT_EQ(GlobalInfo::contestWarningTimes, 2);
    EXPECT_EQ(GlobalInfo::isParticipatingContest, 1);
    EXPECT_EQ(GlobalInfo::likedInFacebook, 1);
    EXPECT_EQ(GlobalInfo::IsFirstTimeOnGhostMode, 1);
    for (const char* key : {"money", "volumefx", "difficulty", "camera", "playerName", "playerEmail"}) {
        EXPECT_NE(SavedText().find(std::string("\"") + key + "\""), std::string::npos) << key;
    }
    EXPECT_NE(SavedText().find(R"("money":"1500")"), std::string::npos);
    // Keys that this save lacks are still absent afterwards: loading them does not add their
    // defaults to the store.
    EXPECT_FALSE(PlayerPrefsX::HasKey("Chassi"));
    EXPECT_FALSE(PlayerPrefsX::HasKey("Equipments"));
    EXPECT_FALSE(PlayerPrefsX::HasKey("nivelNoviceCompletado"));
}

// Padding gives a save with fewer cars the new entries as not owned. The longer array keeps its
// 25th entry, a car marked as owned that cutting back to 20 would lose.
TEST_F(Loader, OwnedItemArraysGrowButAreNeverCut) {
    const struct {
        const char* stored;
        size_t length;   // of GlobalInfo::Cars afterwards
        bool rewritten;  // the store now holds the grown array
    } cases[] = {
        {"True|True|True|True|True|True|True|True|True|True|True|True|True|True|True|True", 20, true},
        {"True|False|False|False|False|False|False|False|False|False|False|False|False|False|False|False|"
         "False|False|False|False|False|False|False|False|True",
         25, false}};
    for (const auto& c : cases) {
        GlobalInfo::Reset();
        // Resetting GlobalInfo does not empty the store, so the keys left by the case before are
        // removed as well.
        PlayerPrefsX::DeleteAll();
        PlayerPrefsX::SetString("Cars", c.stored);
        GlobalInfo::LoadAllPlayerPrefsVariables();
        EXPECT_EQ(GlobalInfo::Cars.size(), c.length);
        EXPECT_TRUE(GlobalInfo::Cars[0]);
        EXPECT_EQ(PlayerPrefsX::GetBoolArray("Cars")->size(), c.rewritten ? 20u : c.length);
        if (c.length == 20) {
            EXPECT_FALSE(GlobalInfo::Cars[19]);
        }
    }
}

TEST_F(Loader, AnUnreadableArrayCountsAsMissingAndTheLoadEnds) {
    // Every array here is damaged in its own way: a word, an empty last entry, a bad number in a
    // row, an empty text, a stray sign. The money is sound and must still load.
    StartWith(R"({"Cars":"True|x", "Equipments":"3|", "PositionsByTrack":"PositionsByTrack_0", )"
              R"("PositionsByTrack_0":"1|one", "LastSlots":"", "BestTimeByTrack":"1.5|;", "money":"77"})");
    // Set before the load to show that an unreadable array is replaced by the default and does not
    // leave the old memory in place.
    GlobalInfo::Cars[3] = true;
    GlobalInfo::LoadAllPlayerPrefsVariables();

    EXPECT_TRUE(GlobalInfo::PlayerPrefsLoaded);
    EXPECT_EQ(GlobalInfo::getGrana(), 77u);
    EXPECT_EQ(GlobalInfo::Cars, std::vector<bool>(20, false));
    EXPECT_EQ(GlobalInfo::Equipments, V(50, 0));
    EXPECT_EQ(GlobalInfo::PositionsByTrack[0], V(20, 0));
    EXPECT_EQ(GlobalInfo::LastSlots, V(30, -1));
    EXPECT_EQ(GlobalInfo::BestTimeByTrack, std::vector<float>(30, 0.0f));
    // The keys of the first start are written anew; the file as it was is kept beside it.
    EXPECT_EQ(PlayerPrefsX::GetString("PositionsByTrack_0"), "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
    // Here the default is used in memory only, and the stored text stays as it was.
    EXPECT_EQ(PlayerPrefsX::GetString("Equipments"), "3|");
    EXPECT_NE(ReadFile(folder / "database.json.damaged").find("1|one"), std::string::npos);
}

// Positions are stored as one key per track plus a list that names those keys. The rows can be
// found without the list, so damage to the list costs no row, and damage to one row resets that
// row alone to twenty zeros.
TEST_F(Loader, ADamagedRowOrListOfPositionsCostsNoOtherRow) {
    const std::string rows[] = {"1|2|3|4|0|0|0|0|0|0|0|0|0|0|1|0|0|0|0|0",
                                "2|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|3",
                                "4|4|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1"};
    // Both helpers end in a comma, so the text they build is valid JSON only with another member
    // after it. The money added to each case closes it.
    auto row = [&](int i) { return fmt::format(R"("PositionsByTrack_{}":"{}", )", i, rows[i]); };
    auto damaged = [&](int i) {  // one "0" turned into "F"
        std::string text = rows[i];
        // Each row contains a zero, so the search always finds one. In row 0 the fifth entry
        // becomes "F", which keeps the number of entries but makes the row unreadable.
        text[text.find('0')] = 'F';
        return fmt::format(R"("PositionsByTrack_{}":"{}", )", i, text);
    };
    const std::string list =
        R"("PositionsByTrack":"PositionsByTrack_0\nPositionsByTrack_1\nPositionsByTrack_2", )";
    const struct {
        const char* damage;
        std::string members;
        bool intact[3];  // the rows that were stored whole
    } cases[] = {
        {"row 0 damaged", list + damaged(0) + row(1) + row(2), {false, true, true}},
        {"row 1 damaged", list + row(0) + damaged(1) + row(2), {true, false, true}},
        {"row 2 damaged", list + row(0) + row(1) + damaged(2), {true, true, false}},
        {"the list null", R"("PositionsByTrack":null, )" + row(0) + row(1) + row(2), {true, true, true}},
        {"the list an array",
         R"("PositionsByTrack":["PositionsByTrack_0"], )" + row(0) + row(1) + row(2),
         {true, true, true}},
        {"the list's key misspelt",
         R"("PositionsByTrakc":"PositionsByTrack_0\nPositionsByTrack_1\nPositionsByTrack_2", )" + row(0) +
             row(1) + row(2),
         {true, true, true}},
        {"the list damaged",
         R"("PositionsByTrack":"PositionsByTrack_0\nPositionsByTrack_F\nPositionsByTrack_2", )" + row(0) +
             row(1) + row(2),
         {true, true, true}},
        {"the list short",
         R"("PositionsByTrack":"PositionsByTrack_0\nPositionsByTrack_1", )" + row(0) + row(1) + row(2),
         {true, true, true}},
        {"no list and no row 1", row(0) + row(2), {true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        GlobalInfo::Reset();
        StartWith("{" + c.members + R"("money":"5"})");
        GlobalInfo::LoadAllPlayerPrefsVariables();
        Restart();  // reads the file the boot rewrote
        // Whatever was wrong with the list, the boot writes it back complete, with the names of
        // all three rows.
        EXPECT_EQ(PlayerPrefsX::GetString("PositionsByTrack"),
                  "PositionsByTrack_0\nPositionsByTrack_1\nPositionsByTrack_2");
        for (int i = 0; i < 3; ++i) {
            const V want = c.intact[i] ? *PlayerPrefsX::ConvertStringtoIntArray(rows[i]) : V(20, 0);
            // Restart replaced the store but not GlobalInfo, so this checks what the boot loaded,
            // and the next line what it saved.
            EXPECT_EQ(GlobalInfo::PositionsByTrack[static_cast<size_t>(i)], want) << "row " << i;
            EXPECT_EQ(PlayerPrefsX::GetIntArray(fmt::format("PositionsByTrack_{}", i)), want) << "row " << i;
        }
    }
}

TEST_F(Loader, StoredNumbersThatWouldBeBadIndexesReadAsZero) {
    const struct {
        const char* difficulty;
        const char* camera;
        const char* equipments;  // car, chassis, -, -, tyre, -, -, refill, engine
        size_t ownedItems;       // entries of each stored owned-item array; 0 for none stored
        int wantDifficulty, wantCamera;
        V wantEquipped;  // entries 0, 1, 4, 7, 8
    } cases[] = {
        {"2", "2", "19|5|0|0|5|0|0|100|5", 0, 2, 2, {19, 5, 5, 100, 5}},
        {"3", "-1", "20|6|0|0|-1|0|0|100|99", 0, 0, 0, {0, 0, 0, 100, 0}},
        {"7", "1", "7", 0, 0, 1, {7, 0, 0, 0, 0}},
        // Longer arrays from another version are adopted, but name no more items than the garage has.
        {"1", "0", "22|7|0|0|6|0|0|0|9", 25, 1, 0, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        GlobalInfo::Reset();
        PlayerPrefsX::DeleteAll();
        PlayerPrefsX::SetString("difficulty", c.difficulty);
        PlayerPrefsX::SetString("camera", c.camera);
        PlayerPrefsX::SetString("Equipments", c.equipments);
        // Zero leaves these arrays out of the store, so the load works with the default lengths.
        if (c.ownedItems > 0) {
            for (const char* key : {"Cars", "Chassi", "Wheel", "Engine"})
                PlayerPrefsX::SetBoolArray(key, std::vector<bool>(c.ownedItems, true));
        }
        GlobalInfo::LoadAllPlayerPrefsVariables();
        EXPECT_EQ(GlobalInfo::difficulty, c.wantDifficulty) << c.difficulty;
        EXPECT_EQ(GlobalInfo::cameraSec, c.wantCamera) << c.camera;
        const V& e = GlobalInfo::Equipments;
        // Stops the test here on a short array, as the next line reads up to entry 8.
        ASSERT_EQ(e.size(), 50u);
        EXPECT_EQ((V{e[0], e[1], e[4], e[7], e[8]}), c.wantEquipped) << c.equipments;
    }
}

TEST_F(Loader, ShortProgressArraysArePaddedAndLongOnesKept) {
    // Five entries more than the usual 30. The mark in the very last one would vanish if the load
    // cut the array.
    std::vector<float> longTimes(35, 0.0f);
    longTimes[34] = 9.5f;
    // Short in both directions: one row instead of three, and three entries in it instead of
    // twenty.
    PlayerPrefsX::SetIntArray("PositionsByTrack", std::vector<V>{{1, 2, 3}});
    PlayerPrefsX::SetFloatArray("BestTimeByTrack", std::vector<float>{61.5f});
    PlayerPrefsX::SetFloatArray("TotalTimes", longTimes);
    PlayerPrefsX::SetIntArray("LastSlots", V{2, 3});
    GlobalInfo::LoadAllPlayerPrefsVariables();

    V row0(20, 0);
    row0[0] = 1, row0[1] = 2, row0[2] = 3;
    EXPECT_EQ(GlobalInfo::PositionsByTrack[0], row0);
    EXPECT_EQ(GlobalInfo::PositionsByTrack[1], V(20, 0));
    EXPECT_EQ(GlobalInfo::PositionsByTrack[2], V(20, 0));
    ASSERT_EQ(GlobalInfo::BestTimeByTrack.size(), 30u);
    EXPECT_EQ(GlobalInfo::BestTimeByTrack[0], 61.5f);
    EXPECT_EQ(GlobalInfo::TotalTimes, longTimes);
    ASSERT_EQ(GlobalInfo::LastSlots.size(), 30u);
    EXPECT_EQ(GlobalInfo::LastSlots[1], 3);
    // The padding follows the array's own default, so new slots are -1 and not 0.
    EXPECT_EQ(GlobalInfo::LastSlots[2], -1);
}

TEST_F(Loader, ASecondLoadReadsTheStoreAsItIsThen) {
    GlobalInfo::LoadAllPlayerPrefsVariables();
    // The store still holds 1.0 from the first load, and the second load must bring that back over
    // the unsaved change. The name goes the other way: it is changed in the store alone and has to
    // appear in memory.
    GlobalInfo::volumefx = 0.5f;  // changed in memory, not stored
    PlayerPrefsX::SetString("playerName", "Rui");
    // The first load already cleared this flag, so setting it again shows that a repeated load
    // clears it too.
    GlobalInfo::isQuickPlay = true;
    GlobalInfo::LoadAllPlayerPrefsVariables();
    EXPECT_EQ(GlobalInfo::volumefx, 1.0f);
    EXPECT_EQ(GlobalInfo::PlayerName(), "Rui");
    EXPECT_FALSE(GlobalInfo::isQuickPlay);
    EXPECT_NE(SavedText().find(R"("playerName":"Rui")"), std::string::npos);
}

/*
 * Checks how Navigation_Intermediate's savers and loaders move progress and options between the
 * values in GlobalInfo, the PlayerPrefsX store and the file on disk. A test changes values in
 * memory, calls a saver and restarts, so that what it reads next has come from the file;
 * GlobalInfo::Reset before a loader does the same for memory. A value can be in the store and not
 * yet in the file, which is why some tests look at the saved text or at whether the file exists.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/CustomTrackInfo.h"
#include "core/Navigation_Intermediate.h"

using Progress = CoreTest;
using V = std::vector<int>;

TEST_F(Progress, ARaceSavesOnlyWhatItImproved) {
    GlobalInfo::LoadAllPlayerPrefsVariables();
    const std::string before = SavedText();
    GlobalInfo::BestTimeByTrack[3] = 42.5f;
    GlobalInfo::TotalTimes[3] = 180.0f;  // not improved: the screen does not save it
    // Changed in memory, but its saver is not called, so the stored row must still be all zeros
    // after the restart.
    GlobalInfo::PositionsByTrack[0][3] = 2;
    GlobalInfo::addToGrana(2000);
    Navigation_Intermediate::SaveBestLaps();
    Navigation_Intermediate::SaveMoney();

    // Drops what never reached the file, so that the reads below show what the two savers wrote.
    Restart();
    EXPECT_EQ(PlayerPrefsX::GetFloatArray("BestTimeByTrack")->at(3), 42.5f);
    EXPECT_EQ(PlayerPrefsX::GetInt("money"), 2000);
    EXPECT_EQ(PlayerPrefsX::GetFloatArray("TotalTimes"), std::vector<float>(30, 0.0f));
    EXPECT_EQ(PlayerPrefsX::GetIntArrayJagged("PositionsByTrack")->at(0), V(20, 0));
    EXPECT_NE(SavedText(), before);
}

TEST_F(Progress, SaversThatNeedTheirKeyWriteNothingWithoutIt) {
    // Nothing has been loaded yet, so the store lacks both keys and the savers must not even
    // create the file.
    GlobalInfo::PositionsByTrack[1][0] = 1;
    Navigation_Intermediate::SavePlayerPositions();
    Navigation_Intermediate::SaveSlotsData();
    EXPECT_FALSE(std::filesystem::exists(DatabasePath()));
    EXPECT_FALSE(PlayerPrefsX::HasKey("PositionsByTrack") || PlayerPrefsX::HasKey("LastSlots"));

    // Loading creates the missing keys, after which the same two savers do write.
    GlobalInfo::LoadAllPlayerPrefsVariables();
    GlobalInfo::PositionsByTrack[1][0] = 1;
    GlobalInfo::LastSlots[4] = 2;
    Navigation_Intermediate::SavePlayerPositions();
    Navigation_Intermediate::SaveSlotsData();
    Restart();
    EXPECT_EQ(PlayerPrefsX::GetIntArrayJagged("PositionsByTrack")->at(1)[0], 1);
    EXPECT_EQ(PlayerPrefsX::GetIntArray("LastSlots")->at(4), 2);
}

TEST_F(Progress, TheCameraReachesTheFileWithTheNextSave) {
    GlobalInfo::LoadAllPlayerPrefsVariables();
    GlobalInfo::cameraSec = 2;
    // Puts the camera in the store without saving the file; the saver called next writes the whole
    // store and takes the camera along.
    Navigation_Intermediate::SaveCameraSettings();
    EXPECT_EQ(SavedText().find(R"("camera":"2")"), std::string::npos);
    Navigation_Intermediate::SaveFirstTimeGhostMode();
    EXPECT_NE(SavedText().find(R"("camera":"2")"), std::string::npos);
}

TEST_F(Progress, OptionsGoToTheStoreAndComeBackChecked) {
    Navigation_Intermediate::SaveOptions(1, 2, 0.5f, 0.25f, "Ana", "ana@mail.pt");
    EXPECT_EQ(CustomTrackInfo().Username(), "Ana");
    Restart();
    // Clears the memory, so that the options checked below must come from the store.
    GlobalInfo::Reset();
    Navigation_Intermediate::LoadOptions();
    EXPECT_EQ(GlobalInfo::cameraSec, 1);
    EXPECT_EQ(GlobalInfo::difficulty, 2);
    EXPECT_EQ(GlobalInfo::volumemusic, 0.5f);
    EXPECT_EQ(GlobalInfo::volumefx, 0.25f);
    EXPECT_EQ(GlobalInfo::PlayerName(), "Ana");
    EXPECT_EQ(GlobalInfo::PlayerEmail, "ana@mail.pt");

    // One value above its range and one below. Both load as 0, so the 5 is not cut down to the
    // highest valid camera.
    PlayerPrefsX::SetString("camera", "5");
    PlayerPrefsX::SetString("difficulty", "-2");
    Navigation_Intermediate::LoadOptions();
    EXPECT_EQ(GlobalInfo::cameraSec, 0);
    EXPECT_EQ(GlobalInfo::difficulty, 0);
}

TEST_F(Progress, CarSettingsGrowLikeTheLoaders) {
    // A stored list shorter than 20 grows to 20 and is written back; a longer one keeps its
    // length, so 24 stays 24.
    const struct {
        size_t storedCars;
        size_t carsAfter;
        size_t storedAfter;
    } cases[] = {{16, 20, 20}, {24, 24, 24}, {20, 20, 20}};
    for (const auto& c : cases) {
        GlobalInfo::Reset();
        PlayerPrefsX::DeleteAll();
        // Tells the sources apart: with 16 stored cars, entry 19 is not covered by the store and
        // keeps this true, while with 20 or 24 the stored false replaces it.
        GlobalInfo::Cars[19] = true;  // in memory only
        PlayerPrefsX::SetBoolArray("Cars", std::vector<bool>(c.storedCars, false));
        Navigation_Intermediate::LoadCarSettings();
        EXPECT_EQ(GlobalInfo::Cars.size(), c.carsAfter);
        EXPECT_EQ(GlobalInfo::Cars[19], c.storedCars < 20);
        EXPECT_EQ(PlayerPrefsX::GetBoolArray("Cars")->size(), c.storedAfter);
        EXPECT_EQ(GlobalInfo::Chassi, std::vector<bool>(6, false));  // missing: cleared, not written
        EXPECT_FALSE(PlayerPrefsX::HasKey("Chassi") || PlayerPrefsX::HasKey("Equipments"));
        EXPECT_EQ(GlobalInfo::Equipments, V(50, 0));
    }
    GlobalInfo::Equipments[0] = 7;
    GlobalInfo::Wheel[2] = true;
    Navigation_Intermediate::SaveCarSettings();
    // Restart and Reset together leave the file as the only source for the two values.
    Restart();
    GlobalInfo::Reset();
    Navigation_Intermediate::LoadCarSettings();
    EXPECT_EQ(GlobalInfo::Equipments[0], 7);
    EXPECT_TRUE(GlobalInfo::Wheel[2]);
}

TEST_F(Progress, SingleGroupLoadsFillMissingKeys) {
    // With the key missing, the loader puts its defaults in memory and in the store, but does not
    // save the file.
    Navigation_Intermediate::LoadSlotsData();
    EXPECT_EQ(GlobalInfo::LastSlots, V(30, -1));
    EXPECT_EQ(PlayerPrefsX::GetIntArray("LastSlots"), V(30, -1));
    EXPECT_FALSE(std::filesystem::exists(DatabasePath()));  // created, not saved

    GlobalInfo::BestTimeByTrack[0] = 33.0f;
    GlobalInfo::TotalTimes[0] = 99.0f;
    // Here the missing key does lead to a save. The zeros replace the 99 in memory, while the best
    // times, another group, stay as they are and do not enter the file.
    Navigation_Intermediate::LoadTotalTimes();
    EXPECT_EQ(GlobalInfo::TotalTimes, std::vector<float>(30, 0.0f));
    EXPECT_EQ(GlobalInfo::BestTimeByTrack[0], 33.0f);
    EXPECT_NE(SavedText().find("\"TotalTimes\""), std::string::npos);
    EXPECT_EQ(SavedText().find("\"BestTimeByTrack\""), std::string::npos);

    Navigation_Intermediate::LoadMoney();
    // Money is held as text, so the default is "0" and not an empty value.
    EXPECT_EQ(PlayerPrefsX::GetString("money"), "0");
    GlobalInfo::contestWarningTimes = 2;
    GlobalInfo::isParticipatingContest = 1;
    Navigation_Intermediate::SaveContestSettings();
    GlobalInfo::Reset();
    Navigation_Intermediate::LoadContestSettings();
    EXPECT_EQ(GlobalInfo::contestWarningTimes, 2);
    EXPECT_EQ(GlobalInfo::isParticipatingContest, 1);
}

TEST_F(Progress, TheLoadingGuardLoadsOnce) {
    Navigation_Intermediate::LoadAllPlayerPrefsSettings();
    EXPECT_EQ(GlobalInfo::PlayerName(), "PLAYER");
    // Changes the store behind the loader's back. The second call must return without reading, so
    // the name in memory stays "PLAYER".
    PlayerPrefsX::SetString("playerName", "Rui");
    Navigation_Intermediate::LoadAllPlayerPrefsSettings();
    EXPECT_EQ(GlobalInfo::PlayerName(), "PLAYER");
}

// The results: times and positions kept, coins paid once, icons and buttons.

#include "race/screens/RaceScreenFixture.h"
#include "tracks/model/PistaPlayerEd.h"

namespace {

// The coins one finish pays, split by reason; in the table below `total` is the sum of the other
// two.
struct Outcome {
    int record, position, total;
};

// Reads the payment back from the results' labels, so call it after CallEndGame. std::stoi throws
// on a label without a number, which fails the test, and stops at the first character that is no
// digit: a label of "5,000" would read as 5.
Outcome Coins(const Navigation_InGame& s) {
    return {std::stoi(s.endGame_EarnedCoins_Record->Text()),
            std::stoi(s.endGame_EarnedCoins_Position->Text()),
            std::stoi(s.endGame_EarnedCoins_Total->Text())};
}

// The rows are one player's career and their order matters: the saved best lap and position carry
// over from race to race, although LoadRace builds the scene anew. The third row pays 2000 for a
// repeated win only because the second row won already, and 29.0 is a record against the 30.0 of
// the first.
TEST_F(RaceScreenTest, RacesOnOneTrackPayRecordPositionAndRepeatedWins) {
    GlobalInfo::difficulty = 1;
    const struct {
        int position;
        float bestLap;
        Outcome coins;
        bool next, info;
    } races[] = {
        {2, 30.0f, {2000, 2000, 4000}, false, true},  // first finish: second place, a record
        {1, 31.0f, {0, 5000, 5000}, true, false},     // better position, no better lap
        {1, 31.0f, {0, 2000, 2000}, true, false},     // a repeated first place
        {3, 29.0f, {2000, 0, 2000}, true, false},     // a record; the track was won before
    };
    // Runs alongside the player's money: 4000, 9000, 11000, then 13000 after the last race.
    uint32_t balance = 0;
    for (const auto& r : races) {
        LoadRace("Pista03");
        Finish(r.position, 130.0f, r.bestLap);
        screen->CallEndGame();
        const Outcome paid = Coins(*screen);
        EXPECT_EQ(paid.record, r.coins.record) << r.position;
        EXPECT_EQ(paid.position, r.coins.position) << r.position;
        EXPECT_EQ(paid.total, r.coins.total) << r.position;
        EXPECT_EQ(Shown(screen->btnNextTrack), r.next) << r.position;
        EXPECT_EQ(Shown(screen->btnInfoRank), r.info) << r.position;
        balance += r.coins.total;
        EXPECT_EQ(GlobalInfo::getGrana(), balance);
    }
    // Indexed by difficulty, then track. The last race ended third, yet the earlier win stays: a
    // worse finish doesn't overwrite a better one.
    EXPECT_EQ(GlobalInfo::PositionsByTrack[1][3], 1);
    EXPECT_EQ(GlobalInfo::BestTimeByTrack[3], 29.0f);
    EXPECT_EQ(GlobalInfo::TotalTimes[3], 130.0f);
    EXPECT_EQ(PlayerPrefsX::GetInt("money"), static_cast<int>(balance));
    // With the key missing, the fallback's thirty zeros make this a failed comparison, 0 against
    // 29, instead of a read from an empty optional.
    EXPECT_EQ(PlayerPrefsX::GetFloatArray("BestTimeByTrack").value_or(std::vector<float>(30))[3], 29.0f);
}

TEST_F(RaceScreenTest, AHardWinWithARecordOnANewTrackPays52000) {
    GlobalInfo::difficulty = 2;
    LoadRace("Pista08");
    Finish(1, 100.0f, 20.0f);
    screen->CallEndGame();
    EXPECT_EQ(Coins(*screen).total, 52000);
    EXPECT_TRUE(Shown(screen->rankFirst));
    EXPECT_TRUE(Shown(screen->recordIcon_First));
}

// Five calls, a frame apart, must pay the 4000 of a first second place with a record just once.
TEST_F(RaceScreenTest, TheResultsPayOnceWhateverTheCalls) {
    GlobalInfo::difficulty = 1;
    LoadRace("Pista03");
    Finish(2, 130.0f, 30.0f);
    for (int i = 0; i < 5; ++i) {
        screen->CallEndGame();
        Frames(1);
    }
    EXPECT_EQ(GlobalInfo::getGrana(), 4000u);
    EXPECT_EQ(screen->inGamePanelManager->currentPanel, screen->PANEL_IN_GAME_RESULTS.Get());
    // A second set-up lets the results be called again (race control does so every frame after the
    // finish), but they pay nothing more.
    screen->InitializeInGame();
    // The set-up clears this flag, so the flag alone can't be what stops a second payment; the
    // unchanged balance below checks that.
    EXPECT_FALSE(screen->endGameCalled);
    RunGame(0.3);
    screen->CallEndGame();
    EXPECT_TRUE(screen->endGameCalled);
    EXPECT_EQ(GlobalInfo::getGrana(), 4000u);
}

// In these cases the first record icon follows the record alone, even in fourth place, while the
// last one needs a fourth place without a record. Third place without a record shows neither.
TEST_F(RaceScreenTest, PodiumAndRecordIcons) {
    const struct {
        int position;
        bool record;
        engine::Ref<engine::Object> Navigation_InGame::*podium;
        bool first, last;
    } cases[] = {{4, false, &Navigation_InGame::rankFourth, false, true},
                 {4, true, &Navigation_InGame::rankFourth, true, false},
                 {3, false, &Navigation_InGame::rankThird, false, false},
                 {2, true, &Navigation_InGame::rankSecond, true, false},
                 {1, false, &Navigation_InGame::rankFirst, false, false}};
    for (const auto& c : cases) {
        // Reset for each case, since a record is saved: after the second case stores 29.0, the
        // 29.0 of the fourth would only equal the best and count as no record.
        GlobalInfo::BestTimeByTrack[3] = 30.0f;
        LoadRace("Pista03");
        Finish(c.position, 130.0f, c.record ? 29.0f : 31.0f);
        screen->CallEndGame();
        // Goes through all four podium icons, so that a wrong one left showing fails as well as a
        // missing right one.
        for (auto icon : {&Navigation_InGame::rankFirst, &Navigation_InGame::rankSecond,
                          &Navigation_InGame::rankThird, &Navigation_InGame::rankFourth}) {
            EXPECT_EQ(Shown(screen->*icon), icon == c.podium) << c.position;
        }
        EXPECT_EQ(Shown(screen->recordIcon_First), c.first) << c.position;
        EXPECT_EQ(Shown(screen->recordIcon_Last), c.last) << c.position;
        EXPECT_FALSE(Shown(screen->btnSendRecord));
        EXPECT_TRUE(Shown(screen->btnMenu));
        EXPECT_TRUE(Shown(screen->btnTryAgain));
    }
}

// On Pista03 a win shows the next-track button and a first second place shows the note; here both
// stay hidden for either position.
TEST_F(RaceScreenTest, AWinOnTheLastExtraTrackShowsNeitherNextNorInfo) {
    for (int position : {1, 2}) {
        LoadRace("Pista19");
        Finish(position, 130.0f, 30.0f);
        screen->CallEndGame();
        EXPECT_FALSE(Shown(screen->btnNextTrack)) << position;
        EXPECT_FALSE(Shown(screen->btnInfoRank)) << position;
    }
}

// The stored key depends on whose track it is: another player's goes by its ID, 77, and one's own
// by its name, CITY LOOP. A record pays 2000 on the former and nothing on the latter, but both
// keep the lap.
TEST_F(RaceScreenTest, PlayerTracksKeepTheirBestLapInTheirRecord) {
    GlobalInfo::isCustomTrack = true;
    const struct {
        bool own;
        const char* key;
        int coins;
    } cases[] = {{false, "trackInfo_77", 2000}, {true, "CITY LOOP_trackInfo", 0}};
    for (const auto& c : cases) {
        // A fresh record for each case: with the first case's 21.5 still in it, the same lap in
        // the second would be no improvement. It has to be in place before the race is loaded and
        // finished.
        CustomTrackInfo record;
        record.SetTrackID(77);
        record.SetIsPlayer(c.own);
        PistaPlayerEd::customTrackInfo = record;
        TrackEditorNameHandOff::Pistanome = "CITY LOOP";
        LoadRace("PistaPlayer_veyra");
        Finish(1, 90.0f, 21.5f);
        screen->CallEndGame();
        EXPECT_EQ(Coins(*screen).total, c.coins) << c.key;
        const auto stored = CustomTrackInfo::Read(c.key);
        // Ends the test here if nothing was stored, as the next line dereferences the optional.
        ASSERT_TRUE(stored) << c.key;
        EXPECT_EQ(stored->BestLap(), 21.5f);
        EXPECT_TRUE(Shown(screen->recordIcon_First));
        EXPECT_FALSE(Shown(screen->rankFirst));
        EXPECT_FALSE(Shown(screen->btnInfoRank));
        // No better lap the next time: nothing paid, nothing stored anew.
        LoadRace("PistaPlayer_veyra");
        Finish(1, 90.0f, 22.0f);
        screen->CallEndGame();
        EXPECT_EQ(Coins(*screen).total, 0) << c.key;
        EXPECT_EQ(CustomTrackInfo::Read(c.key)->BestLap(), 21.5f);
    }
    // Wins on player tracks leave this row of the built-in tracks' positions at its twenty zeros.
    EXPECT_EQ(GlobalInfo::PositionsByTrack[0], std::vector<int>(20));
}

// The half second of running lets the HUD refresh before the best lap exists, so the results must
// fetch the time themselves. 21.5 seconds become "0:21.50", both on the label and in the text
// handed over for the network records.
TEST_F(RaceScreenTest, TheResultsShowTheLastLapEvenWhenItWasBestAfterTheLastRefresh) {
    LoadRace("Pista03");
    screen->InitializeInGame();
    RunGame(0.5);
    Finish(1, 90.0f, 21.5f);  // the finishing lap was the best; the HUD stopped refreshing at the finish
    screen->CallEndGame();
    EXPECT_EQ(screen->endGameBestLap->Text(), "0:21.50");
    EXPECT_EQ(NetworkRecordsHandOff::bestLap, "0:21.50");
}

}  // namespace

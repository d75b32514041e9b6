// The browser pattern as the championship shows it: opening, paging and its seams, titles, locks and
// podium icons at each difficulty; then what practice and the extra tracks do differently, and the
// race each one starts.

#include "core/GlobalInfo.h"
#include "core/RavoltUtils.h"
#include "core/requests/SendStatistics.h"
#include "menus/MenuFixture.h"

namespace {

using Tab = TrackBrowserModel::CategoryTab;
constexpr double kOpening = 0.5;  ///< Game seconds before a browser's opening routine selects a track.

/// The lit dot of a marker, or -1.
int LitDot(const PagingMarker& marker) {
    for (size_t i = 0; i < marker.pageIndicator.size(); ++i) {
        if (marker.pageIndicator[i] && marker.pageIndicator[i]->color == marker.selectedColor) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

// Works the championship browser through the menu's own methods, called by name, and reads back
// what the view shows. Each test starts from a freshly opened main menu; a case that needs other
// results sets them before it reopens the browser, because the opening reads them.
class BrowserTest : public MenuTest {
protected:
    void SetUp() override { OpenMenu(); }

    /// The main menu's championship entry, and its opening routine's wait.
    void OpenChampionship() {
        // The track is chosen only after the opening wait, so the game time must pass before
        // anything is checked; the further frame lets the result show.
        Call(*menu, "CallRaceChampionship");
        RunGame(kOpening);
        Frames(1);
    }
    Navigation_RaceChampionship& view() { return *championshipView; }
    std::string Title() { return view().championshipTrackName->Text(); }
    int Dot() { return LitDot(*view().championshipTracksPaging); }
    int Dots() { return static_cast<int>(view().championshipTracksPaging->pageIndicator.size()); }
    /// The podium icon shown: 1 to 3, or 0 for none.
    int Podium() {
        const engine::Ref<engine::Object>* icons[] = {&view().championship_Rank_PlayerPosition_first,
                                                      &view().championship_Rank_PlayerPosition_second,
                                                      &view().championship_Rank_PlayerPosition_third};
        // Two lit icons give -1, which no case expects: with first and second lit, shown goes 1,
        // then -1, and stays -1 if the third is lit too.
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            if ((*icons[i])->ActiveSelf()) shown = shown ? -1 : i + 1;
        }
        return shown;
    }
    // Reads the lock from one sign and checks the others against it: both lock signs must agree,
    // and the race button must show exactly when they are off. A disagreement fails the test, yet
    // the call still returns.
    bool Locked() {
        const bool marks = view().championship_Rank_PlayerPosition_trackLocked->ActiveSelf();
        EXPECT_EQ(marks, view().championship_TrackInfo_trackLocked->ActiveSelf());
        EXPECT_NE(marks, view().championship_Btn_Race->ActiveSelf()) << "the race button goes with the lock";
        return marks;
    }
    /// Pages from wherever the browser stands to `track`.
    void PageTo(int track) {
        // Pages upwards only and relies on the wrap to reach lower tracks; 30 steps are more than
        // twice round the 14 championship tracks. A track outside the open range is never reached
        // and fails the check. That check returns from this helper alone, so the calling test runs
        // on.
        for (int i = 0; i < 30 && championship->currentTrackInfo != track; ++i) {
            Call(view(), "ChampionshipTracksPageUp");
        }
        ASSERT_EQ(championship->currentTrackInfo, track);
    }
};

TEST_F(BrowserTest, TheChampionshipOpensOnTheFirstTrackNotYetWon) {
    // Tracks 0 to 5 are Novice, 6 to 10 Advanced and 11 to 13 Pro. Winning up to 5 therefore opens
    // Advanced and moves the start to 6. With all 14 won there is no next track, and the browser
    // stays on the last, 13.
    const struct {
        int wonUpTo;  ///< -1: none.
        int track;
        const char* title;
        bool advancedPadlock, proPadlock;
    } cases[] = {{-1, 0, "NOVICE TRACK 01", true, true},
                 {4, 5, "NOVICE TRACK 06", true, true},
                 {5, 6, "ADVANCED TRACK 01", false, true},
                 {12, 13, "PRO TRACK 03", false, false},
                 {13, 13, "PRO TRACK 03", false, false}};
    for (const auto& c : cases) {
        GlobalInfo::Reset();
        WinUpTo(c.wonUpTo);
        championship->currentTrackInfo = 0;
        OpenChampionship();
        EXPECT_EQ(championship->currentTrackInfo, c.track) << c.wonUpTo;
        EXPECT_EQ(Title(), c.title) << c.wonUpTo;
        EXPECT_FALSE(Locked()) << c.wonUpTo;
        EXPECT_EQ(view().topBtn_Championship_Advanced_Padlock->ActiveSelf(), c.advancedPadlock) << c.wonUpTo;
        EXPECT_EQ(view().topBtn_Championship_Pro_Padlock->ActiveSelf(), c.proPadlock) << c.wonUpTo;
        EXPECT_EQ(browserLoader->pistaTracado, SimpleInterfaceManager::DefaultTracks()[size_t(c.track)]);
        EXPECT_EQ(TrackPreviewManager::numerodapista, c.track);
    }
}

TEST_F(BrowserTest, PagingWrapsAtTheOpenRangeAndSelectsTheCategoryAtItsSeams) {
    // The range runs from 0 to the end of the last open category: 5, 10 or 13, with Advanced
    // opened by track 5 and Pro by track 10. Beyond either end paging wraps. Dots count within the
    // category, so track 13 is dot 13 - 11 = 2 of 3, and crossing from 5 to 6 swaps six dots for
    // five and starts at 0.
    const struct {
        int wonUpTo, from;
        bool up;
        int track;
        Tab tab;
        int dot, dots;
        const char* title;
    } cases[] = {
        {-1, 0, false, 5, Tab::Novice, 5, 6, "NOVICE TRACK 06"},
        {-1, 5, true, 0, Tab::Novice, 0, 6, "NOVICE TRACK 01"},
        {-1, 2, true, 3, Tab::Novice, 3, 6, "NOVICE TRACK 04"},
        {5, 5, true, 6, Tab::Advanced, 0, 5, "ADVANCED TRACK 01"},
        {5, 6, false, 5, Tab::Novice, 5, 6, "NOVICE TRACK 06"},
        {5, 0, false, 10, Tab::Advanced, 4, 5, "ADVANCED TRACK 05"},
        {5, 10, true, 0, Tab::Novice, 0, 6, "NOVICE TRACK 01"},
        {10, 10, true, 11, Tab::Pro, 0, 3, "PRO TRACK 01"},
        {10, 11, false, 10, Tab::Advanced, 4, 5, "ADVANCED TRACK 05"},
        {10, 0, false, 13, Tab::Pro, 2, 3, "PRO TRACK 03"},
        {10, 13, true, 0, Tab::Novice, 0, 6, "NOVICE TRACK 01"},
    };
    for (const auto& c : cases) {
        GlobalInfo::Reset();
        WinUpTo(c.wonUpTo);
        OpenChampionship();  // the range is read as the browser opens
        Call(view(), "OnTabNovice");
        PageTo(c.from);
        Call(view(), c.up ? "ChampionshipTracksPageUp" : "ChampionshipTracksPageDown");
        const std::string what = std::to_string(c.from) + (c.up ? " up" : " down");
        EXPECT_EQ(championship->currentTrackInfo, c.track) << what;
        EXPECT_EQ(championship->currentTab, c.tab) << what;
        EXPECT_EQ(Dots(), c.dots) << what;
        EXPECT_EQ(Dot(), c.dot) << what;
        EXPECT_EQ(Title(), c.title) << what;
        EXPECT_EQ(TrackPreviewManager::numerodapista, c.track) << what;
    }
}

TEST_F(BrowserTest, TabsOfClosedCategoriesDoNothingAndOpenOnesShowTheirFirstTrack) {
    using Color = SimpleButtonHelper::ObjectColors;
    WinUpTo(5);  // Advanced open, Pro closed
    OpenChampionship();
    Call(view(), "OnTabPro");
    EXPECT_EQ(championship->currentTrackInfo, 6) << "a closed tab changes nothing";
    EXPECT_EQ(championship->currentTab, Tab::Advanced);
    // The browser already stands on 6, so it goes to Novice first; otherwise the Advanced tab
    // could do nothing and still pass.
    Call(view(), "OnTabNovice");
    Call(view(), "OnTabAdvanced");
    EXPECT_EQ(championship->currentTrackInfo, 6);
    EXPECT_EQ(Title(), "ADVANCED TRACK 01");
    EXPECT_TRUE(view().topBtn_Championship_Advanced_ButtonArrow->ActiveSelf());
    EXPECT_FALSE(view().topBtn_Championship_Novice_ButtonArrow->ActiveSelf());
    EXPECT_FALSE(view().topBtn_Championship_Pro_ButtonArrow->ActiveSelf());
    const auto colour = [&](const engine::Ref<SimpleButtonHelper>& tab) {
        return tab->buttonSprites[0]->color;
    };
    EXPECT_EQ(colour(view().topBtn_Championship_Advanced), palette->color_Blue);
    EXPECT_EQ(colour(view().topBtn_Championship_Novice), palette->color_Gray);
    EXPECT_EQ(view().topBtn_Championship_Advanced->selectedColor, Color::Blue);
}

TEST_F(BrowserTest, LocksAndPodiumIconsFollowTheCurrentDifficulty) {
    // A track is open when the one before it holds first place at the current difficulty; track 0
    // needs nothing. Second place on track 0 leaves track 1 locked, first place opens it. The icon
    // depends on the track's own position instead. In the last case fourth place on track 3 leaves
    // track 4 locked.
    const struct {
        int difficulty, track;
        std::vector<std::pair<int, int>> places;  ///< Track and best position at that difficulty.
        bool locked;
        int podium;
    } cases[] = {
        {0, 0, {}, false, 0},
        {0, 0, {{0, 3}}, false, 3},
        {0, 1, {{0, 2}}, true, 0},
        {0, 1, {{0, 2}, {1, 3}}, true, 3},  // a locked track still shows a place of its own
        {0, 1, {{0, 1}, {1, 2}}, false, 2},
        {1, 1, {{0, 1}, {1, 1}}, false, 1},
        {2, 4, {{3, 4}}, true, 0},
    };
    for (const auto& c : cases) {
        GlobalInfo::Reset();
        SetDifficulty(c.difficulty);
        for (auto [track, position] : c.places) Place({track}, position, c.difficulty);
        OpenChampionship();
        Call(view(), "OnTabNovice");
        PageTo(c.track);
        EXPECT_EQ(Locked(), c.locked) << c.track << " at " << c.difficulty;
        EXPECT_EQ(Podium(), c.podium) << c.track << " at " << c.difficulty;
    }
}

TEST_F(BrowserTest, AnotherDifficultyClosesWhatWasWonAtTheFormer) {
    // All 14 tracks are won at difficulty 0, then the game switches to 1, where nothing is won:
    // the range must fall back to Novice and end at 5.
    WinUpTo(13, 0);
    SetDifficulty(1);
    OpenChampionship();
    EXPECT_EQ(championship->currentTrackInfo, 0);
    EXPECT_EQ(championship->maxNavigableIndex, 5);
    EXPECT_TRUE(view().topBtn_Championship_Advanced_Padlock->ActiveSelf());
    Call(view(), "OnTabAdvanced");
    EXPECT_EQ(championship->currentTab, Tab::Novice);
    Call(view(), "ChampionshipTracksPageUp");
    EXPECT_TRUE(Locked()) << "track 1 was won only at easy";
}

TEST_F(BrowserTest, BestLapsShowAsMinutesSecondsHundredthsAndZeroWhenNeverRaced) {
    GlobalInfo::BestTimeByTrack[0] = 65.25f;
    OpenChampionship();
    EXPECT_EQ(view().championshipBestLap->Text(), "1:05.25");
    Call(view(), "ChampionshipTracksPageUp");
    EXPECT_EQ(view().championshipBestLap->Text(), RavoltUtils::FmtTime(0.0f));
    EXPECT_EQ(Podium(), 0);
}

TEST_F(BrowserTest, SavedValuesOutsideTheTablesReadAsNoRecord) {
    // A damaged or older save: a difficulty the tables lack, short rows of places and best laps.
    const struct {
        // The tables have three rows of difficulty, so 7 and -1 lie outside on either side. 20
        // places cover tracks 0 to 19, 14 championship and 6 extra. With 3 places tracks 0 to 2
        // read as won, track 3 is open but has no place, and 4 and 5 are locked.
        int difficulty;
        size_t places, laps;
    } cases[] = {{7, 20, 30}, {-1, 20, 30}, {0, 3, 30}, {0, 20, 2}, {0, 0, 0}};
    for (const auto& c : cases) {
        GlobalInfo::Reset();
        GlobalInfo::difficulty = c.difficulty;
        // Easy's row holds wins, the others second places: a difficulty the table lacks reads as easy.
        GlobalInfo::PositionsByTrack = {std::vector<int>(c.places, 1), std::vector<int>(c.places, 2),
                                        std::vector<int>(c.places, 2)};
        GlobalInfo::BestTimeByTrack = std::vector<float>(c.laps, 30.0f);
        // These two state the expected result: a track past the end of its row has no place and a
        // lap of 0, while laps within it are 30 seconds.
        const auto won = [&](size_t track) { return track < c.places; };
        const auto lap = [&](size_t track) { return RavoltUtils::FmtTime(track < c.laps ? 30.0f : 0.0f); };
        OpenChampionship();
        // The opening may land on a later track, such as 13 when all are won, so the tab sets the
        // start for the loop.
        Call(view(), "OnTabNovice");
        for (size_t track = 0; track < 6; ++track) {
            ASSERT_EQ(championship->currentTrackInfo, int(track));
            EXPECT_EQ(view().championshipBestLap->Text(), lap(track)) << track;
            EXPECT_EQ(Podium(), won(track) ? 1 : 0) << track;
            EXPECT_EQ(Locked(), track > 0 && !won(track - 1)) << track;
            Call(view(), "ChampionshipTracksPageUp");
        }
        Call(*menu, "CallRaceExtraTracks");
        // Extra tracks share the tables with the championship, at 14 to 19, and their page starts
        // at the first without an opening wait.
        for (size_t track = 14; track < 20; ++track) {
            EXPECT_EQ(extraView->extraTracksBestLap->Text(), lap(track)) << track;
            EXPECT_EQ(extraView->extraTracks_Rank_PlayerPosition_first->ActiveSelf(), won(track)) << track;
            Call(*extraView, "ExtraTracksTracksPageUp");
        }
    }
}

// ---- Practice

TEST_F(BrowserTest, PracticeAlwaysOpensOnTheFirstNoviceTrackWithClosedTabsInRed) {
    using Color = SimpleButtonHelper::ObjectColors;
    const struct {
        int wonUpTo;
        bool advancedOpen, proOpen;
    } cases[] = {{-1, false, false}, {5, true, false}, {13, true, true}};
    for (const auto& c : cases) {
        GlobalInfo::Reset();
        WinUpTo(c.wonUpTo);
        // A track left from before, in Advanced, shows that practice returns to 0 whatever was
        // shown last or won.
        practice->currentTrackInfo = 9;
        Call(*menu, "CallRacePractice");
        RunGame(kOpening);
        Frames(1);
        EXPECT_EQ(practice->currentTrackInfo, 0) << c.wonUpTo;
        EXPECT_EQ(practiceView->practiceTrackName->Text(), "NOVICE TRACK 01");
        EXPECT_TRUE(practiceView->lowerBtn_Practice->ActiveSelf());
        EXPECT_EQ(practiceView->topBtn_Practice_Advanced_Padlock->ActiveSelf(), !c.advancedOpen);
        EXPECT_EQ(practiceView->topBtn_Practice_Pro_Padlock->ActiveSelf(), !c.proOpen);
        EXPECT_EQ(practiceView->topBtn_Practice_Advanced->selectedColor,
                  c.advancedOpen ? Color::Blue : Color::Red);
        EXPECT_EQ(practiceView->topBtn_Practice_Pro->selectedColor, c.proOpen ? Color::Blue : Color::Red);
        // An open tab jumps to its first track, 6; a closed one leaves the browser on 0.
        Call(*practiceView, "OnTabAdvanced");
        EXPECT_EQ(practice->currentTrackInfo, c.advancedOpen ? 6 : 0) << c.wonUpTo;
    }
}

TEST_F(BrowserTest, PracticeShowsTheRaceButtonOnOpenTracksOnly) {
    // Track 4 opens with a win on track 3. That win exists only at difficulty 1, so the same track
    // lacks the button at 0 and shows it at 1.
    Place({0, 1, 2}, 1, 0);
    Place({0, 1, 2, 3}, 1, 1);
    const struct {
        int difficulty;
        bool button;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        SetDifficulty(c.difficulty);
        Call(*menu, "CallRacePractice");
        RunGame(kOpening);
        Frames(1);
        for (int i = 0; i < 4; ++i) Call(*practiceView, "PracticeTracksPageUp");
        ASSERT_EQ(practice->currentTrackInfo, 4);
        EXPECT_EQ(practiceView->lowerBtn_Practice->ActiveSelf(), c.button) << c.difficulty;
        EXPECT_EQ(practiceView->practiceTrackName->Text(), "NOVICE TRACK 05");
    }
}

// ---- Extra tracks

TEST_F(BrowserTest, TheExtraTracksPageRoundWithinTheSixAndOpenOnTheFirst) {
    // The extra browser counts from 0 to 5 while places are stored from 14: track 15 is its 1 and
    // track 16 its 2. At difficulty 1 the easy win on 15 must not show, and the second place on 16
    // must.
    SetDifficulty(1);
    Place({15}, 1, 0);  // won at easy only
    Place({16}, 2, 1);
    extra->currentTrackInfo = 4;
    Call(*menu, "CallRaceExtraTracks");
    EXPECT_EQ(extra->currentTrackInfo, 0);
    EXPECT_EQ(extraView->extraTracksTrackName->Text(), "EXTRA TRACK 01");
    EXPECT_EQ(TrackPreviewManager::numerodapista, 14);
    EXPECT_EQ(BackKeyMethod(), "CallRaceMenu");
    // Each step goes on from where the last ended: 0 down wraps to 5, then up to 0, 1 and 2. The
    // second-place icon is expected at 2 alone, as 14 + 2 = 16.
    const struct {
        bool up;
        int track, dot;
        bool second;  ///< The second-place icon.
    } steps[] = {{false, 5, 5, false}, {true, 0, 0, false}, {true, 1, 1, false}, {true, 2, 2, true}};
    for (const auto& s : steps) {
        Call(*extraView, s.up ? "ExtraTracksTracksPageUp" : "ExtraTracksTracksPageDown");
        EXPECT_EQ(extra->currentTrackInfo, s.track);
        EXPECT_EQ(LitDot(*extraView->extraTracksTracksPaging), s.dot);
        EXPECT_EQ(extraView->extraTracksTrackName->Text(), "EXTRA TRACK 0" + std::to_string(s.dot + 1));
        EXPECT_FALSE(extraView->extraTracks_Rank_PlayerPosition_first->ActiveSelf()) << "won at easy only";
        EXPECT_EQ(extraView->extraTracks_Rank_PlayerPosition_second->ActiveSelf(), s.second);
        EXPECT_EQ(TrackPreviewManager::numerodapista, 14 + s.track);
        EXPECT_EQ(browserLoader->pistaTracado, SimpleInterfaceManager::DefaultTracks()[size_t(14 + s.track)]);
    }
}

// ---- Races

TEST_F(BrowserTest, EachBrowserStartsItsRaceThroughTheLoadingScene) {
    using Mode = GlobalInfo::GameModes;
    // The extra browser's 5 becomes 14 + 5 = 19 in the scene name, while the other two use their
    // number as it is. Practice alone counts as quick play.
    const struct {
        const char* browser;
        int track;  ///< The browser's own number.
        Mode mode;
        bool quickPlay;
        const char* scene;
    } cases[] = {{"championship", 3, Mode::Championship, false, "Pista03"},
                 {"practice", 7, Mode::Practice, true, "Pista07"},
                 {"extra", 5, Mode::ExtraTracks, false, "Pista19"}};
    // Counts the events expected so far over the whole test: 1 after the first visit, 2 and 3 for
    // practice with its quick-play event, 4 at the end.
    size_t events = 0;
    for (const auto& c : cases) {
        OpenMenu();
        ASSERT_TRUE(WaitForEvents(++events)) << "the session event";
        // Both flags start opposite to what a case must change: practice has to set quick play,
        // and each browser has to clear the custom track.
        GlobalInfo::isQuickPlay = false;
        GlobalInfo::isCustomTrack = true;  // after a race on a player's track
        if (std::string(c.browser) == "championship") {
            Functionality_Championship::Instance()->currentTrackInfo = c.track;
            Call(*Navigation_RaceChampionship::Instance(), "StartChampionshipRace");
        } else if (std::string(c.browser) == "practice") {
            Functionality_Practice::Instance()->currentTrackInfo = c.track;
            Call(*Navigation_RacePractice::Instance(), "StartPractice");
        } else {
            Functionality_ExtraTracks::Instance()->currentTrackInfo = c.track;
            Call(*Navigation_RaceExtraTracks::Instance(), "StartExtraTracksRace");
        }
        Frames(1);
        EXPECT_EQ(SceneName(), GlobalInfo::loading) << c.browser;
        EXPECT_EQ(NextLevel(), c.scene) << c.browser;
        EXPECT_EQ(GlobalInfo::currentGameMode, c.mode) << c.browser;
        EXPECT_EQ(GlobalInfo::isQuickPlay, c.quickPlay) << c.browser;
        EXPECT_FALSE(GlobalInfo::isCustomTrack) << c.browser;
        if (c.quickPlay) {
            // The quick-play event must be in before the next visit sends its own, or the order
            // compared at the end could vary.
            ASSERT_TRUE(WaitForEvents(++events));
        }
        GlobalInfo::sessionsStarted = false;  // so that each visit sends one, a mark between races
    }
    Settle();
    EXPECT_EQ(Events(), (std::vector<std::string>{"Session_Started", "Session_Started", "QuickPlay_Pista07",
                                                  "Session_Started"}));
}

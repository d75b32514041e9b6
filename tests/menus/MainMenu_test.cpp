// The main menu's entries, the browsers the prize scene asks for, the session event, like-us and the
// category notices.

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "core/CoreSettings.h"
#include "core/GlobalInfo.h"
#include "core/TrackEditorHandOff.h"
#include "core/kit/SimpleAndroidHelper.h"
#include "core/requests/SendStatistics.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/host/Log.h"
#include "menus/MenuFixture.h"

// Every test starts on a menu that SetUp has just loaded. The social page address lives in
// CoreSettings and outlasts a test, so TearDown empties it, otherwise the like-us button would
// show in the tests after it.
class MainMenuTest : public MenuTest {
protected:
    void SetUp() override { OpenMenu(); }
    void TearDown() override { CoreSettings::Current().socialPageUrl.clear(); }

    // Takes a pointer to member, so a table can name a panel by its field. It reads through menu
    // at the time of the call, so after another OpenMenu it gives the new menu's panel.
    engine::Object* Panel(engine::Ref<engine::Object> Navigation_MainMenu::*field) const {
        return (menu->*field).Get();
    }
    bool PreviewShown() const { return preview->cam3DTrack->ActiveSelf(); }
};

TEST_F(MainMenuTest, TheMenuOpensOnItsMainPanelWithTheBackKeyAskingToLeave) {
    EXPECT_EQ(CurrentPanel(), Panel(&Navigation_MainMenu::PANEL_MAIN_MENU));
    EXPECT_EQ(BackKeyMethod(), "CallExitGame");
    // The first press runs CallExitGame, which also sets the key to CallMainMenu. That is why the
    // second press returns to the main panel instead of asking again.
    BackKey();
    EXPECT_EQ(CurrentPanel(), Panel(&Navigation_MainMenu::PANEL_MENU_EXIT)) << "it asks, it does not quit";
    EXPECT_FALSE(engine.QuitRequested());
    BackKey();
    EXPECT_EQ(CurrentPanel(), Panel(&Navigation_MainMenu::PANEL_MAIN_MENU));
}

TEST_F(MainMenuTest, EachEntryBringsItsPanelSetsTheCarThePreviewAndTheBackKey) {
    using N = Navigation_MainMenu;
    struct Case {
        const char* method;
        engine::Object* panel;
        std::optional<engine::Vec3> car;  ///< Where the car model stands, or none: hidden.
        bool lit;                         ///< The car's lights, when it is shown.
        std::optional<bool> preview;      ///< Shown, hidden, or left as it was.
        const char* backKey;
    };
    // The rows run one after another in the same menu, so each entry starts from the panel the row
    // before it left.
    const Case cases[] = {
        {"CallRaceMenu", Panel(&N::PANEL_MENU_RACE), kMenuCarAt, true, false, "CallMainMenu"},
        {"CallRacePractice", practiceView->PANEL_RACE_PRACTICE.Get(), std::nullopt, false, true,
         "CallRaceMenu"},
        {"CallRaceChampionship", championshipView->PANEL_RACE_CHAMPIONSHIP.Get(), std::nullopt, false, true,
         "CallRaceMenu"},
        {"CallRaceExtraTracks", extraView->PANEL_RACE_EXTRA_TRACKS.Get(), std::nullopt, false, true,
         "CallRaceMenu"},
        {"CallOptions", Panel(&N::PANEL_MENU_OPTIONS), kOptionsCarAt, false, std::nullopt, "CallMainMenu"},
        {"CallHowToUse", Panel(&N::PANEL_MENU_HOW_TO_USE), std::nullopt, false, std::nullopt, "CallMainMenu"},
        {"CallCredits", Panel(&N::PANEL_MENU_CREDITS), std::nullopt, false, std::nullopt, "CallMainMenu"},
        {"CallExitGame", Panel(&N::PANEL_MENU_EXIT), kExitCarAt, false, std::nullopt, "CallMainMenu"},
        {"CallMainMenu", Panel(&N::PANEL_MAIN_MENU), kMenuCarAt, true, std::nullopt, "CallExitGame"},
    };
    for (const Case& c : cases) {
        // Each entry runs with the preview off and then on. For a row without a preview value,
        // value_or expects off after off and on after on, so an entry that simply hid the preview
        // would pass the first round and fail the second.
        for (bool previewBefore : {false, true}) {
            preview->cam3DTrack->SetActive(previewBefore);
            Call(*menu, c.method);
            EXPECT_EQ(CurrentPanel(), c.panel) << c.method;
            EXPECT_EQ(CarShown(), c.car.has_value()) << c.method;
            // Place and lights mean something only while the car is shown, so the rows that hide
            // it leave lit at false and it is not compared.
            if (c.car) {
                EXPECT_EQ(CarAt(), *c.car) << c.method;
                EXPECT_EQ(CarLit(), c.lit) << c.method;
            }
            EXPECT_EQ(PreviewShown(), c.preview.value_or(previewBefore)) << c.method;
            EXPECT_EQ(BackKeyMethod(), c.backKey) << c.method;
        }
    }
}

TEST_F(MainMenuTest, TheCarIsTheEquippedOne) {
    // Slot 0 of the equipment holds the car and slot 4 the wheels. Both numbers must exist in the
    // fixture's showroom, which has cars 0 to 19 and wheels 0 to 5.
    GlobalInfo::Equipments[0] = 7;
    GlobalInfo::Equipments[4] = 2;
    Call(*menu, "CallRaceMenu");
    EXPECT_EQ(display->currentCarIndex, 7);
    EXPECT_EQ(display->currentWheelIndex, 2);
}

TEST_F(MainMenuTest, GoingBackFromTheMainPanelBringsTheCarBackAndFromOthersLeavesIt) {
    Call(*menu, "CallCredits");  // hides the car
    Call(*menu, "CallMainMenu");
    Call(*menu, "CallHowToUse");
    ASSERT_FALSE(CarShown());
    // GoBack swaps with the panel shown just before; it does not walk down a history. From how to
    // play it goes to the main panel, and a second call goes to how to play again.
    Call(*menu, "GoBack");
    EXPECT_EQ(CurrentPanel(), Panel(&Navigation_MainMenu::PANEL_MAIN_MENU));
    EXPECT_FALSE(CarShown()) << "left how to play: the car stays hidden";
    // The car is hidden by hand, so the check after the next GoBack can pass only if that call
    // itself shows the car.
    display->ViewModels(false);
    Call(*menu, "GoBack");
    EXPECT_EQ(CurrentPanel(), Panel(&Navigation_MainMenu::PANEL_MENU_HOW_TO_USE));
    EXPECT_TRUE(CarShown()) << "left the main panel";
    EXPECT_EQ(CarAt(), kMenuCarAt);
}

// The state expected after each return is the one the CallRaceMenu row of the entries test lists:
// car at its menu place, preview hidden, Back key on CallMainMenu. Three browsers with two buttons
// each give six ways back.
TEST_F(MainMenuTest, ABrowsersOwnBackButtonsReturnToTheRaceChoiceAsItsEntryDoes) {
    // The race choice with the car gone and the Back key reopening it would be a dead end.
    struct Case {
        const char* open;
        engine::Behaviour* view;
    };
    const Case cases[] = {{"CallRaceChampionship", championshipView},
                          {"CallRacePractice", practiceView},
                          {"CallRaceExtraTracks", extraView}};
    for (const Case& c : cases) {
        for (const char* back : {"GoBack", "CallMainMenu"}) {
            Call(*menu, c.open);
            // Asserted, because finding the car shown after the return proves nothing unless the
            // browser had hidden it first.
            ASSERT_FALSE(CarShown()) << c.open;
            Call(*c.view, back);
            EXPECT_EQ(CurrentPanel(), Panel(&Navigation_MainMenu::PANEL_MENU_RACE)) << c.open << " " << back;
            EXPECT_TRUE(CarShown()) << c.open << " " << back;
            EXPECT_EQ(CarAt(), kMenuCarAt) << c.open << " " << back;
            EXPECT_FALSE(PreviewShown()) << c.open << " " << back;
            EXPECT_EQ(BackKeyMethod(), "CallMainMenu") << c.open << " " << back;
        }
    }
}

// The pop-up changes neither the current panel nor the Back key's method; the car is the one thing
// it takes away. Code that asks for the current panel therefore still sees the race choice while
// the pop-up is up.
TEST_F(MainMenuTest, TheRateUsPopUpComesOverThePanelWithoutReplacingIt) {
    menu->CallRaceMenu();
    Call(*menu, "BringRateUsPopUp");
    EXPECT_EQ(CurrentPanel(), Panel(&Navigation_MainMenu::PANEL_MENU_RACE));
    EXPECT_EQ(BackKeyMethod(), "CallMainMenu");
    EXPECT_FALSE(CarShown()) << "drawn over the screen, the car would stand on the pop-up's card";
}

TEST_F(MainMenuTest, HowToPlayOpensOnItsFirstPage) {
    // Moves off the first page before opening the panel. Without this step the checks below would
    // also hold if CallHowToUse reset nothing.
    Call(*howToPlay, "ShowGameplayButton");
    EXPECT_TRUE(howToPlay->btnNext->ActiveSelf());
    Call(*menu, "CallHowToUse");
    EXPECT_TRUE(howToPlay->gameplayTouch->ActiveSelf());
    EXPECT_FALSE(howToPlay->gameplayButton->ActiveSelf());
    EXPECT_FALSE(howToPlay->btnNext->ActiveSelf());
}

TEST_F(MainMenuTest, TheOtherScreensLoadThroughTheLoadingScene) {
    const std::pair<const char*, const char*> cases[] = {
        {"CallRaceYourTracks", "YourTracks_Veyra_Mobile_New"},
        {"CallRaceCommunity", "Community_Veyra_Mobile_New"},
        {"CallContest", "Contest_Veyra_Mobile_New"},
        {"CallRanking", "Ranking_Veyra_Mobile_New"},
        {"CallCarSetup", "CarSetup_Veyra_Mobile_New"},
        {"CallTrackEditor", "TrackEditor_Veyra_Mobile_New"}};
    for (auto [method, scene] : cases) {
        // The case before left the menu for the loading scene, so the menu is opened again for
        // each entry. The call then goes to the instance of that new scene.
        OpenMenu();
        Call(*Navigation_MainMenu::Instance(), method);
        // The entry lands in the loading scene, which the fixture registers empty, so the wanted
        // scene stays readable in NextLevel and is not loaded itself.
        EXPECT_EQ(SceneName(), GlobalInfo::loading) << method;
        EXPECT_EQ(NextLevel(), scene) << method;
    }
    // The fixture's constructor empties cameFromScene, so a name found here was written during
    // this test. The check follows the loop because the track editor is the last case.
    EXPECT_EQ(TrackEditorHandOff::cameFromScene, Navigation_MainMenu::kSceneName)
        << "the editor returns to the menu";
}

TEST_F(MainMenuTest, TheSessionEventGoesOutOncePerProcess) {
    // Nothing here asks for the event: opening the menu in SetUp sends it. It travels over a real
    // connection, so the test has to wait for it to reach the server.
    ASSERT_TRUE(WaitForEvents(1));
    EXPECT_TRUE(GlobalInfo::sessionsStarted);
    OpenMenu();  // back from a race
    // Waits for open requests to finish before counting. Without it a second event still on its
    // way would be missed, and the list would look right by accident.
    Settle();
    EXPECT_EQ(Events(), std::vector<std::string>{"Session_Started"});
}

TEST_F(MainMenuTest, LikeUsPaysOnceAndItsButtonIsGoneOncePaid) {
    CoreSettings::Current().socialPageUrl = "about:ravolt-social";  // refused by the device: no browser opens
    // The menu from SetUp was built without an address and hides the button, so the menu is opened
    // again now that the address is set.
    OpenMenu();
    ASSERT_TRUE(menu->facebookBTN->ActiveSelf());
    const uint32_t coins = GlobalInfo::getGrana();
    Call(*menu, "CallFacebookLikeUs");
    EXPECT_EQ(GlobalInfo::getGrana(), coins + 150);
    EXPECT_FALSE(menu->facebookBTN->ActiveSelf());
    EXPECT_EQ(GlobalInfo::likedInFacebook, 1);
    EXPECT_EQ(PlayerPrefsX::GetInt("likedInFacebook"), 1);
    // Both are on disk at once: a later save of other options alone would otherwise keep the like and
    // lose its coins.
    std::ifstream file(storeFolder / "database.json");
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find(R"("likedInFacebook":"1")"), std::string::npos) << saved;
    // The store writes numbers as quoted text. With 100 coins before the like, the text looked for
    // is "money":"250".
    EXPECT_NE(saved.find(fmt::format(R"("money":"{}")", coins + 150)), std::string::npos) << saved;
    ASSERT_FALSE(logged.empty());
    // No browser opens in the test, so the last logged line, which carries the refused address, is
    // the evidence that the page was asked for.
    EXPECT_NE(logged.back().find("about:ravolt-social"), std::string::npos) << "the page was asked for";
    // Another call, or the menu opened again, pays nothing more: a like is not a well of coins.
    Call(*menu, "CallFacebookLikeUs");
    EXPECT_EQ(GlobalInfo::getGrana(), coins + 150);
    // The address is still set here, so this time the button is hidden because of the like and not
    // for want of a page.
    OpenMenu();
    EXPECT_FALSE(menu->facebookBTN->ActiveSelf()) << "a player already paid";
}

TEST_F(MainMenuTest, WebEntriesWithoutAnAddressAreHiddenAndDoNothing) {
    EXPECT_FALSE(menu->facebookBTN->ActiveSelf());
    EXPECT_FALSE(menu->moreGamesBTN->ActiveSelf());
    const uint32_t coins = GlobalInfo::getGrana();
    // Starts from the race choice because CallRateUs goes to the main panel when it has an
    // address. Started from the main panel, the last check could not tell that jump from doing
    // nothing.
    menu->CallRaceMenu();
    for (const char* method : {"CallFacebookLikeUs", "CallMoreGames", "CallRateUs"}) Call(*menu, method);
    EXPECT_EQ(GlobalInfo::getGrana(), coins);
    EXPECT_EQ(GlobalInfo::likedInFacebook, 0);
    EXPECT_EQ(CurrentPanel(), Panel(&Navigation_MainMenu::PANEL_MENU_RACE));
}

TEST_F(MainMenuTest, CallRateUsOpensTheStorePageAndGoesToTheMainPanel) {
    // Set after the menu was opened, so the test also needs CallRateUs to look the address up when
    // it is called.
    CoreSettings::Current().storePageUrl = "about:ravolt-store";
    menu->CallRaceMenu();
    logged.clear();
    Call(*menu, "CallRateUs");
    // Emptied before the first assertion, since a failed ASSERT leaves the test at once and
    // TearDown clears only the social page address.
    CoreSettings::Current().storePageUrl.clear();
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("about:ravolt-store"), std::string::npos) << "the page was asked for";
    EXPECT_EQ(CurrentPanel(), Panel(&Navigation_MainMenu::PANEL_MAIN_MENU));
}

// Both notices are pending at the start. The first call shows ADVANCED and clears only that flag,
// the second shows PRO and clears the other, and the third finds none.
TEST_F(MainMenuTest, TheCategoryNoticesComeOneACallAdvancedFirst) {
    RaceChampionshipNotices::SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION = true;
    RaceChampionshipNotices::SHOW_PRO_LEVEL_UNLOCKED_NOTIFICATION = true;
    const struct {
        const char* label;
        bool advancedLeft, proLeft;
    } calls[] = {{"ADVANCED", false, true}, {"PRO", false, false}};
    for (const auto& c : calls) {
        // The label is emptied before each call, so text left from the call before cannot satisfy
        // the check.
        championshipView->championshipCurrentDifficultyUnlocked->SetText("");
        Call(*menu, "CallDifficultyUnlockedPanel");
        EXPECT_EQ(CurrentPanel(), championshipView->PANEL_RACE_CHAMPIONSHIP.Get()) << c.label;
        EXPECT_EQ(championshipView->raceChampionshipPanelManager->currentPanel.Get(),
                  championshipView->PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED.Get());
        EXPECT_EQ(championshipView->championshipCurrentDifficultyUnlocked->Text(), c.label);
        EXPECT_EQ(RaceChampionshipNotices::SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION, c.advancedLeft);
        EXPECT_EQ(RaceChampionshipNotices::SHOW_PRO_LEVEL_UNLOCKED_NOTIFICATION, c.proLeft);
    }
    // Leaves the championship first; otherwise a call that wrongly opened that panel again would
    // go unseen.
    menu->CallRaceMenu();
    Call(*menu, "CallDifficultyUnlockedPanel");
    EXPECT_EQ(CurrentPanel(), Panel(&Navigation_MainMenu::PANEL_MENU_RACE)) << "no notice left: nothing";
}

TEST_F(MainMenuTest, TheNoticeStandsClearOfThePreviewAndGoesWithItsButtonOrTheBackKey) {
    // The preview is drawn over the screen: left on, it would cover the notice's card. The notice is a
    // dialog of the whole screen: left up, it would stand over every panel after it.
    const engine::Ref<engine::Object>& notice = championshipView->PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED;
    ASSERT_TRUE(notice);
    for (bool backKey : {false, true}) {
        RaceChampionshipNotices::SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION = true;
        Call(*menu, "CallDifficultyUnlockedPanel");
        // Asserted, because the checks on how the notice goes away need it to be up.
        ASSERT_EQ(championshipView->raceChampionshipPanelManager->currentPanel.Get(), notice.Get());
        EXPECT_FALSE(PreviewShown());
        RunGame(1);  // the browser's opening builds its track meanwhile
        // Checked again after a second of frames, since the track built meanwhile must not switch
        // the preview back on behind the notice.
        EXPECT_FALSE(PreviewShown());
        if (backKey) {
            BackKey();
        } else {
            Call(*championshipView, "CallChampionshipNextLevel");
        }
        EXPECT_EQ(championshipView->raceChampionshipPanelManager->currentPanel.Get(), nullptr)
            << "back key: " << backKey;
        EXPECT_TRUE(PreviewShown()) << "back key: " << backKey;
        // Closing the notice by either way leaves the browser open beneath it. The Back key press
        // is spent on the notice, and only the next one would run CallRaceMenu.
        EXPECT_EQ(CurrentPanel(), championshipView->PANEL_RACE_CHAMPIONSHIP.Get()) << "back key: " << backKey;
        EXPECT_EQ(BackKeyMethod(), "CallRaceMenu") << "back key: " << backKey;
    }
}

TEST_F(MainMenuTest, TheBrowsersThePrizeSceneAsksForOpenHalfASecondApartChampionshipFirst) {
    SimpleInterfaceManager::showChampionshipPanel = true;
    SimpleInterfaceManager::showExtraTracksPanel = true;
    OpenMenu();
    // The clock is read after the two frames OpenMenu runs, and RunUntil stops on whole frames.
    // The tolerance of two frames below covers both.
    const double seen = engine::Time::GameTime();
    // Makes the condition for RunUntil. The panel is captured by value, so the returned function
    // does not depend on the argument of this call.
    const auto opened = [&](engine::Ref<engine::Object> panel) {
        return [this, panel] { return CurrentPanel() == panel.Get(); };
    };
    ASSERT_TRUE(RunUntil(opened(championshipView->PANEL_RACE_CHAMPIONSHIP)));
    const double championshipAt = engine::Time::GameTime() - seen;
    // A flag falls when its own browser opens, so after half a second the championship's is down
    // while the extra tracks' is still waiting for its turn at about one second.
    EXPECT_FALSE(SimpleInterfaceManager::showChampionshipPanel);
    EXPECT_TRUE(SimpleInterfaceManager::showExtraTracksPanel);
    ASSERT_TRUE(RunUntil(opened(extraView->PANEL_RACE_EXTRA_TRACKS)));
    const double extraAt = engine::Time::GameTime() - seen;
    EXPECT_FALSE(SimpleInterfaceManager::showExtraTracksPanel);
    EXPECT_NEAR(championshipAt, 0.5, 2 * kFrame);
    EXPECT_NEAR(extraAt - championshipAt, 0.5, 2 * kFrame);
    // One more second is room for two further openings at half-second steps, so a browser that
    // came back would be seen.
    RunGame(1);
    EXPECT_EQ(CurrentPanel(), extraView->PANEL_RACE_EXTRA_TRACKS.Get()) << "each browser opens once";
}

TEST_F(MainMenuTest, TheChampionshipThePrizeSceneAsksForShowsTheCategoryItOpened) {
    SimpleInterfaceManager::showChampionshipPanel = true;
    RaceChampionshipNotices::SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION = true;
    OpenMenu();
    // Waits for the request flag to fall and then checks without running another frame, so the
    // notice has to be up by the time the browser's opening is done.
    ASSERT_TRUE(RunUntil([] { return !SimpleInterfaceManager::showChampionshipPanel; }));
    EXPECT_EQ(CurrentPanel(), championshipView->PANEL_RACE_CHAMPIONSHIP.Get());
    EXPECT_EQ(championshipView->raceChampionshipPanelManager->currentPanel.Get(),
              championshipView->PANEL_RACE_CHAMPIONSHIP_DIFFICULTY_UNLOCKED.Get());
    EXPECT_EQ(championshipView->championshipCurrentDifficultyUnlocked->Text(), "ADVANCED");
    EXPECT_FALSE(RaceChampionshipNotices::SHOW_ADVANCED_LEVEL_UNLOCKED_NOTIFICATION);
}

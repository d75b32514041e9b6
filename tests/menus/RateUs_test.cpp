// The rate-us prompt: which visits of the menu count and bring its pop-up, by the device's date and the
// save store, and what its two answers and the Back key store and open.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/CoreSettings.h"
#include "core/store/PlayerPrefsX.h"
#include "engine/input/Input.h"
#include "menus/MenuFixture.h"

namespace {

// Refused by the device, which names them in the log: no browser opens.
constexpr const char* kMakerSite = "about:ravolt-maker";  ///< Where the game is rated off the phones.
constexpr const char* kAndroidPage = "about:ravolt-android-store";
constexpr const char* kIosPage = "about:ravolt-ios-store";

constexpr std::string_view kAccepted = "RateStars";
constexpr std::string_view kDay = "RateStars_Mostrou_dia";
constexpr std::string_view kMonth = "RateStars_Mostrou_mes";
constexpr std::string_view kCount = "RateStars_contador";

using Store = std::vector<std::pair<std::string_view, int>>;

}  // namespace

// SetUp does not open the menu, unlike the other menu tests: a load of the menu is itself a visit
// that may count. Each test first fills the store and then makes its visits with Visit.
class RateUsTest : public MenuTest {
protected:
    void SetUp() override { CoreSettings::Current().makerSiteUrl = kMakerSite; }
    // Pages and platform are reached through static calls and outlast the fixture, so both are put
    // back for the tests that follow.
    void TearDown() override {
        CoreSettings& settings = CoreSettings::Current();
        settings.storePageUrl.clear();
        settings.makerSiteUrl.clear();
        settings.androidStorePageUrl.clear();
        settings.iosStorePageUrl.clear();
        engine::Input::SetPlatform(platform);
    }

    /// The save store holding only `keys`.
    static void Stored(const Store& keys) {
        // Everything is wiped first, so a key left out of `keys` is truly absent and not a
        // leftover of the case before.
        PlayerPrefsX::DeleteAll();
        for (auto [key, value] : keys) PlayerPrefsX::SetInt(key, value);
    }
    // An absent key gives nullopt and not 0, because the tests must tell "never counted" from
    // "counted back to zero".
    static std::optional<int> Stored(std::string_view key) {
        if (!PlayerPrefsX::HasKey(key)) return std::nullopt;
        return PlayerPrefsX::GetInt(key);
    }
    /// A load of the menu on `date`; whether the pop-up stands over the main panel once the slides end.
    bool Visit(CalendarDay date) {
        // The date has to be set before the load, since the prompt decides about the visit while
        // the menu starts.
        today = date;
        OpenMenu();
        RunGame(2);  // a slide takes 1.5 game seconds
        return PopUpShown();
    }
    // Judged by position: the pop-up counts as shown when it stands less than one unit from the
    // panel manager's centre point for it. In the middle of a slide the answer is no, so callers
    // run the slide out first.
    bool PopUpShown() const {
        engine::Object& popUp = *menu->PANEL_MENU_RATE_US;
        return glm::distance(popUp.Position(), menu->mainMenuPanelManager->CenterPointOf(popUp)) < 1;
    }
    /// The pages the menu asked the device to open.
    std::vector<std::string> PagesAsked() const {
        constexpr std::string_view kRefused = "not opening \"";
        std::vector<std::string> pages;
        // A line containing `not opening "about:ravolt-maker"` yields about:ravolt-maker: the text
        // from behind the opening quote up to the next quote. Lines without the phrase are passed
        // over.
        for (const std::string& line : logged) {
            const size_t at = line.find(kRefused);
            if (at == std::string::npos) continue;
            const size_t from = at + kRefused.size();
            pages.push_back(line.substr(from, line.find('"', from) - from));
        }
        return pages;
    }

    // Read when the fixture is made, before a test can change the platform, so TearDown has the
    // real one to go back to.
    const std::string platform = engine::Input::Platform();
};

// A visit counts once its day of the month is at least two past the stored day: put off on the
// 10th, the 11th leaves the count at 0 and the 12th makes it 1. From a count of 5 the pop-up
// comes, and it comes again at 6 while it stays unanswered.
TEST_F(RateUsTest, VisitsCountFromTwoDaysOnAndTheFifthBringsThePopUp) {
    struct Step {
        CalendarDay date;
        bool shown;
        std::optional<int> counted;  ///< "RateStars_contador" after the visit.
        int day;                     ///< "RateStars_Mostrou_dia" after the visit.
    };
    // The visits of one case run one after another on the same store, so each step's count builds
    // on the step before. Only a new case starts from `before` again.
    struct Case {
        const char* name;
        Store before;
        std::vector<Step> visits;
    };
    const Store putOffOnThe10th = {{kDay, 10}, {kMonth, 1}, {kCount, 0}};
    const Case cases[] = {
        {"first visit ever: the day is stored, nothing counted", {}, {{{10, 1}, false, std::nullopt, 10}}},
        {"put off on the 10th",
         putOffOnThe10th,
         {{{11, 1}, false, 0, 10},
          {{12, 1}, false, 1, 10},
          {{13, 1}, false, 2, 10},
          {{14, 1}, false, 3, 10},
          {{15, 1}, false, 4, 10},
          {{16, 1}, true, 5, 10},
          {{17, 1}, true, 6, 10}}},
        {"five visits on one qualifying day",
         putOffOnThe10th,
         {{{12, 1}, false, 1, 10},
          {{12, 1}, false, 2, 10},
          {{12, 1}, false, 3, 10},
          {{12, 1}, false, 4, 10},
          {{12, 1}, true, 5, 10}}},
        {"put off on 31 January, back on 1 February",
         {{kDay, 31}, {kMonth, 1}, {kCount, 4}},
         {{{1, 2}, false, 4, 31}}},
        {"put off on the 20th: the next month counts from its 22nd",
         {{kDay, 20}, {kMonth, 1}, {kCount, 4}},
         {{{5, 2}, false, 4, 20}, {{21, 2}, false, 4, 20}, {{22, 2}, true, 5, 20}}},
        {"accepted once: never again",
         {{kAccepted, 1}, {kDay, 1}, {kMonth, 1}, {kCount, 9}},
         {{{20, 1}, false, 9, 1}}},
    };
    for (const Case& c : cases) {
        Stored(c.before);
        for (const Step& v : c.visits) {
            const std::string when = std::string(c.name) + ", visit on " + std::to_string(v.date.day) + "/" +
                                     std::to_string(v.date.month);
            EXPECT_EQ(Visit(v.date), v.shown) << when;
            EXPECT_EQ(Stored(kCount), v.counted) << when;
            // The stored day does not move with the visits, not even when the pop-up comes up; it
            // stays the day from which the two days are reckoned.
            EXPECT_EQ(Stored(kDay), v.day) << when;
            EXPECT_EQ(CurrentPanel(), menu->PANEL_MAIN_MENU.Get())
                << when << ": a pop-up, over the main panel";
        }
    }
    EXPECT_TRUE(PagesAsked().empty()) << "a visit opens no page";
}

TEST_F(RateUsTest, RateOpensThePlatformsStorePageOnceAndTheQuestionNeverComesAgain) {
    CoreSettings::Current().androidStorePageUrl = kAndroidPage;
    CoreSettings::Current().iosStorePageUrl = kIosPage;
    CoreSettings::Current().storePageUrl =
        "about:ravolt-store";  // the main menu's CallRateUs, not the prompt's
    const std::pair<const char*, const char*> cases[] = {
        {"linux", kMakerSite}, {"android", kAndroidPage}, {"ios", kIosPage}};
    for (auto [platformName, page] : cases) {
        engine::Input::SetPlatform(platformName);
        // PagesAsked reads the whole log, so without this the second platform would also find the
        // page opened for the first.
        logged.clear();
        // With four visits counted and the 10th stored, one visit on the 12th is the fifth and
        // brings the pop-up at once. The tests below use the same start.
        Stored({{kDay, 10}, {kMonth, 1}, {kCount, 4}});
        ASSERT_TRUE(Visit({12, 1})) << platformName;
        Call(*prompt, "OkBotao");
        EXPECT_EQ(PagesAsked(), std::vector<std::string>{page}) << platformName << ": one tap, one page";
        EXPECT_EQ(Stored(kAccepted), 1) << platformName;
        EXPECT_EQ(CurrentPanel(), menu->PANEL_MAIN_MENU.Get()) << platformName;
        EXPECT_EQ(BackKeyMethod(), "CallExitGame") << platformName;
        EXPECT_TRUE(CarShown()) << platformName;
        // The answer puts the main panel, the Back key and the car right at once, but the pop-up
        // still needs its slide to leave the centre.
        RunGame(2);
        EXPECT_FALSE(PopUpShown()) << platformName;
        // By date the 20th would qualify and the count is high enough, so only the stored
        // acceptance can keep the pop-up away.
        EXPECT_FALSE(Visit({20, 1})) << platformName;
    }
}

TEST_F(RateUsTest, WithoutAStorePageForThePlatformThePopUpStaysAwayButTheVisitCounts) {
    // Only the iOS page is set. Neither platform below may borrow it.
    CoreSettings::Current().iosStorePageUrl = kIosPage;
    for (const char* platformName : {"linux", "android"}) {
        // The page used on Linux is the maker's site, set in SetUp, so it has to be cleared here.
        // The Android page was not set in the first place.
        if (std::string_view(platformName) == "linux") CoreSettings::Current().makerSiteUrl.clear();
        engine::Input::SetPlatform(platformName);
        Stored({{kDay, 10}, {kMonth, 1}, {kCount, 4}});
        EXPECT_FALSE(Visit({12, 1})) << platformName;
        EXPECT_EQ(Stored(kCount), 5) << platformName;
        // Called all the same, the accept button has nothing to open and takes no answer.
        Call(*prompt, "OkBotao");
        EXPECT_EQ(Stored(kAccepted), std::nullopt) << platformName;
        EXPECT_TRUE(PagesAsked().empty()) << platformName;
    }
}

TEST_F(RateUsTest, TheBrowserThePrizeSceneAsksForComesWithoutThePopUpOverIt) {
    // Over the browser, the browser's Back key would leave the pop-up standing on the race choice.
    Stored({{kDay, 10}, {kMonth, 1}, {kCount, 4}});
    // This static flag makes the next load of the menu go straight to the championship browser.
    SimpleInterfaceManager::showChampionshipPanel = true;
    EXPECT_FALSE(Visit({12, 1}));
    EXPECT_EQ(CurrentPanel(), championshipView->PANEL_RACE_CHAMPIONSHIP.Get());
    EXPECT_EQ(Stored(kCount), 5) << "the visit counts";
    // The test does not reset the flag, so this also needs the first load to have used it up. The
    // count goes from 5 to 6, still enough for the pop-up.
    EXPECT_TRUE(Visit({12, 1})) << "the next one asks";
}

TEST_F(RateUsTest, LaterAndTheBackKeyPutTheQuestionOffFromToday) {
    for (bool backKey : {false, true}) {
        Stored({{kDay, 10}, {kMonth, 1}, {kCount, 4}});
        // The visit falls in another month than the stored one, so that both parts of the date
        // must change: from day 10, month 1 to day 12, month 3.
        ASSERT_TRUE(Visit({12, 3})) << "back key: " << backKey;
        EXPECT_EQ(BackKeyMethod(), "cancel") << "the Back key answers the pop-up, not the panel beneath";
        EXPECT_FALSE(CarShown()) << "the car stands aside while the pop-up is up";
        if (backKey) {
            BackKey();
        } else {
            Call(*prompt, "cancel");
        }
        EXPECT_EQ(Stored(kDay), 12) << "back key: " << backKey;
        EXPECT_EQ(Stored(kMonth), 3) << "back key: " << backKey;
        EXPECT_EQ(Stored(kCount), 0) << "back key: " << backKey;
        EXPECT_EQ(Stored(kAccepted), std::nullopt) << "back key: " << backKey;
        EXPECT_EQ(CurrentPanel(), menu->PANEL_MAIN_MENU.Get()) << "back key: " << backKey;
        EXPECT_EQ(BackKeyMethod(), "CallExitGame") << "back key: " << backKey;
        EXPECT_TRUE(CarShown()) << "back key: " << backKey;
        RunGame(2);
        EXPECT_FALSE(PopUpShown()) << "back key: " << backKey;
        // The 13th is one day past the new stored 12th, short of the two days, so the visit
        // neither counts nor asks.
        EXPECT_FALSE(Visit({13, 3})) << "back key: " << backKey;
        EXPECT_EQ(Stored(kCount), 0) << "back key: " << backKey << ": the day after is not counted";
    }
    EXPECT_TRUE(PagesAsked().empty());
}

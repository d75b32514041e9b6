#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/sdk/Sdks.h"

using namespace engine;
using namespace engine::sdk;

namespace {

class SdkTest : public ::testing::Test {
protected:
    // Frame() relies on this clock being a ManualClock. Declared before sdks, so the engine is
    // destroyed after them.
    Engine engine{std::make_unique<ManualClock>()};
    std::unique_ptr<LocalSdks> sdks;

    void SetUp() override { Fresh(); }
    // Members are destroyed in reverse order, sdks before engine, so the dispatcher is taken out
    // while sdks still exists.
    void TearDown() override { engine.RemoveSystem(sdks->dispatcher); }

    // Replaces the whole set, so no loaded ad, listener or configuration carries over. The old
    // dispatcher must leave the engine first, because the assignment destroys the LocalSdks that
    // holds it. The first call, from SetUp(), has nothing to remove.
    void Fresh() {
        if (sdks) engine.RemoveSystem(sdks->dispatcher);
        sdks = std::make_unique<LocalSdks>();
        engine.AddSystem(sdks->dispatcher);
    }
    // Moves time on by a sixtieth of a second before the engine runs. The cast back is unchecked
    // and valid only because the fixture built the engine with a non-const ManualClock.
    void Frame() {
        static_cast<ManualClock&>(const_cast<Clock&>(engine.GetClock())).Advance(1.0 / 60);
        engine.RunFrame();
    }
};

TEST_F(SdkTest, EveryAnswerArrivesOnTheNextFrameNeverInsideTheCall) {
    struct Case {
        const char* what;
        std::function<void(LocalSdks&)> before;  // settled over a few frames first
        // The callback keeps a reference to the flag, so the flag must live until the answer has
        // come.
        std::function<void(LocalSdks&, bool& answered)> ask;
    };
    const Case cases[] = {
        {"dependency check", nullptr,
         [](LocalSdks& s, bool& answered) {
             // The flag is set only by the expected answer, so a wrong status fails the test just
             // as silence does.
             s.appServices.CheckDependencies(
                 [&](DependencyStatus st) { answered = st == DependencyStatus::Available; });
         }},
        {"config defaults", nullptr,
         [](LocalSdks& s, bool& answered) {
             // A TaskResult that tests true means failure, hence the negation.
             s.appServices.SetConfigDefaults({{"k", ConfigValue("v")}}, [&](TaskResult r) { answered = !r; });
         }},
        {"config fetch", nullptr,
         [](LocalSdks& s, bool& answered) {
             s.appServices.FetchConfig(0, [&](TaskResult r) { answered = !r; });
         }},
        {"config activate", nullptr,
         [](LocalSdks& s, bool& answered) {
             s.appServices.ActivateConfig([&](TaskResult r, bool) { answered = !r; });
         }},
        {"push token", nullptr,
         [](LocalSdks& s, bool& answered) {
             s.appServices.SubscribePush([&](std::string_view token) { answered = !token.empty(); }, nullptr);
         }},
        {"ads start", nullptr,
         [](LocalSdks& s, bool& answered) {
             // Set before Init() so that the Initialized event finds a listener.
             s.ads.SetListener({.onEvent = [&](AdEvent e) { answered = e == AdEvent::Initialized; }});
             s.ads.Init("key");
         }},
        {"interstitial load", [](LocalSdks& s) { s.ads.Init("key"); },
         [](LocalSdks& s, bool& answered) {
             s.ads.SetListener({.onEvent = [&](AdEvent e) { answered = e == AdEvent::InterstitialReady; }});
             s.ads.LoadInterstitial();
             // The ready state has to wait for the frame as well, not just the event.
             EXPECT_FALSE(s.ads.InterstitialReady());
         }},
        {"interstitial show",
         [](LocalSdks& s) {
             s.ads.Init("key");
             s.ads.LoadInterstitial();
         },
         [](LocalSdks& s, bool& answered) {
             // Each event overwrites the flag, so this passes only if InterstitialClosed is the
             // last event of the frame.
             s.ads.SetListener({.onEvent = [&](AdEvent e) { answered = e == AdEvent::InterstitialClosed; }});
             s.ads.ShowInterstitial();
         }},
        {"interstitial show with none loaded", [](LocalSdks& s) { s.ads.Init("key"); },
         [](LocalSdks& s, bool& answered) {
             s.ads.SetListener({.onFailure = [&](AdFailure f, const AdError&) {
                 answered = f == AdFailure::InterstitialShow;
             }});
             s.ads.ShowInterstitial();
         }},
        {"rewarded video", [](LocalSdks& s) { s.ads.Init("key"); },
         [](LocalSdks& s, bool& answered) {
             s.ads.SetListener({.onRewarded = [&](const AdReward& r) { answered = r.amount > 0; }});
             s.ads.ShowRewardedVideo();
         }},
    };
    for (const Case& c : cases) {
        // The case with none loaded depends on this: the case before it loads an ad.
        Fresh();
        if (c.before) {
            c.before(*sdks);
            // Lets the answers to the preparation arrive before ask() sets its listener, so they
            // cannot be taken for the answer under test.
            Frame();
            Frame();
        }
        // The listener still refers to this flag when the iteration ends. No frame runs before
        // Fresh() or TearDown() has retired that set.
        bool answered = false;
        c.ask(*sdks, answered);
        EXPECT_FALSE(answered) << c.what << " answered inside the call";
        Frame();
        EXPECT_TRUE(answered) << c.what << " did not answer on the next frame";
    }
}

TEST_F(SdkTest, AnAnswerThatAsksAgainIsAnsweredAFrameLater) {
    // The game loads the next interstitial as the last one closes.
    sdks->ads.Init("key");
    // Asked without waiting for Init() to be answered; the one frame below settles both.
    sdks->ads.LoadInterstitial();
    Frame();
    ASSERT_TRUE(sdks->ads.InterstitialReady());
    std::vector<std::string> heard;
    // Replaces the listener after loading, so the log starts with the show. The load made on
    // closing is not logged, as InterstitialReady has no branch here.
    sdks->ads.SetListener({
        .onEvent =
            [&](AdEvent e) {
                if (e == AdEvent::InterstitialOpened) heard.push_back("opened");
                if (e == AdEvent::InterstitialShowSucceeded) heard.push_back("shown");
                if (e == AdEvent::InterstitialClosed) {
                    heard.push_back("closed");
                    sdks->ads.LoadInterstitial();
                }
            },
        .onImpression =
            [&](const AdImpression& i) { heard.push_back(i.revenue ? "impression, revenue" : "impression"); },
    });
    sdks->ads.ShowInterstitial();
    // The ad is spent inside the call, although the events about it wait for the frame.
    EXPECT_FALSE(sdks->ads.InterstitialReady()) << "a shown interstitial is used up";
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "shown", "impression, revenue", "closed"}));
    // The new load was requested during the frame that has just run, so its answer belongs to the
    // next one.
    EXPECT_FALSE(sdks->ads.InterstitialReady());
    Frame();
    EXPECT_TRUE(sdks->ads.InterstitialReady());
    // The second ad was loaded but not shown, so it adds no impression.
    EXPECT_EQ(sdks->ads.Impressions(), 1);
}

TEST_F(SdkTest, AnswersOfAStandInThatIsGoneAreDropped) {
    bool answered = false;
    // A second services object on the fixture's dispatcher, which outlives it and still runs the
    // frame. The request is pending when its owner goes, and its callback must not be called.
    auto services = std::make_unique<LocalAppServices>(sdks->dispatcher);
    services->CheckDependencies([&](DependencyStatus) { answered = true; });
    services.reset();
    Frame();
    EXPECT_FALSE(answered);
}

TEST_F(SdkTest, RemoteConfigurationServesDefaultsUnderFetchedValues) {
    // Only "b" exists on the server, so after activation "a" must still come from the defaults
    // while "b" changes from "default" to "server".
    sdks->appServices.SetServerValues({{"b", ConfigValue("server")}});
    sdks->appServices.SetConfigDefaults({{"a", ConfigValue("1")}, {"b", ConfigValue("default")}}, nullptr);
    sdks->appServices.FetchConfig(sdks->appServices.DefaultCacheExpiration(), nullptr);
    Frame();
    EXPECT_EQ(sdks->appServices.AllConfigValues().at("b").AsString(), "default")
        << "fetched is not active yet";
    bool changed = false;
    sdks->appServices.ActivateConfig([&](TaskResult, bool c) { changed = c; });
    Frame();
    EXPECT_TRUE(changed);
    const ConfigValues all = sdks->appServices.AllConfigValues();
    EXPECT_EQ(all.at("a").AsLong(), 1);
    EXPECT_EQ(all.at("b").AsString(), "server");

    struct Case {
        const char* text;
        bool asBool;
        int64_t asLong;
        double asDouble;
    };
    // A conversion takes the whole text or falls back to false or zero: "12abc" gives 0, not 12,
    // and "2.5" gives 0 as a long, not 2. 4294967301 is 2^32 + 5, which would read as 5 if it were
    // cut to 32 bits.
    const Case values[] = {{"TRUE", true, 0, 0},   {"on", true, 0, 0},
                           {"0", false, 0, 0},     {"4294967301", false, 4294967301, 4294967301.0},
                           {"2.5", false, 0, 2.5}, {"-7", false, -7, -7},
                           {"12abc", false, 0, 0}};
    for (const Case& c : values) {
        const ConfigValue v(c.text);
        EXPECT_EQ(v.AsBool(), c.asBool) << c.text;
        EXPECT_EQ(v.AsLong(), c.asLong) << c.text;
        EXPECT_EQ(v.AsDouble(), c.asDouble) << c.text;
    }
}

TEST_F(SdkTest, NotificationsAreKeptUntilCancelled) {
    using namespace std::chrono;
    LocalNotifications& n = sdks->notifications;
    const auto now = system_clock::now();
    // An id of 0 means that the notification was refused.
    EXPECT_EQ(n.Send({.title = "nowhere", .fireTime = now + hours(1)}, "default_channel"), 0)
        << "a channel must be registered first";
    n.RegisterChannel({.id = "default_channel", .name = "Default Channel"});
    // A fire time already past counts as displayed: it is in All() but not in Scheduled(), hence 3
    // and 2 below.
    const int past = n.Send({.title = "shown", .fireTime = now - seconds(1)}, "default_channel");
    const int soon = n.Send({.title = "soon", .fireTime = now + hours(12)}, "default_channel");
    const int later = n.Send({.title = "later", .fireTime = now + hours(24)}, "default_channel");
    EXPECT_EQ(n.All().size(), 3u);
    EXPECT_EQ(n.Scheduled().size(), 2u);
    n.Cancel(soon);
    ASSERT_EQ(n.Scheduled().size(), 1u);
    EXPECT_EQ(n.Scheduled()[0].id, later);
    // Removes "shown" but leaves "later", which is still waiting.
    n.CancelAllDisplayed();
    ASSERT_EQ(n.All().size(), 1u);
    EXPECT_NE(n.All()[0].id, past);
    n.CancelAll();
    EXPECT_TRUE(n.All().empty());

    LocalAttribution& a = sdks->attribution;
    a.SetGlobalProperty("tier", "gold", false);
    a.SetGlobalProperty("tier", "silver", false);
    EXPECT_EQ(a.GlobalProperties().at("tier"), "gold") << "kept unless told to replace";
    a.SetGlobalProperty("tier", "silver", true);
    EXPECT_EQ(a.GlobalProperties().at("tier"), "silver");
    // Compares addresses: Sdks::Current() must hand out the fixture's own object, not another one.
    EXPECT_EQ(Sdks::Current().attribution, &a);
}

}  // namespace

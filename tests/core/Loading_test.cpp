/*
 * Drives the two loading-scene components, Navigation_Loading and LoadingManager, from the writing
 * of a target scene name to the scene they hand over to. The fixture registers a loading scene for
 * each, with probes that note what the driver does, and bare scenes as targets. A test writes a
 * driver's static nextLevel, loads a loading scene and runs frames until the scene name changes.
 * The mode and ghost flags are static state in GlobalInfo, so a test sets those it depends on
 * before it loads. Ghost downloads and usage events go to the fixture's reply server, which is
 * asked afterwards what it received.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/NetFixture.h"
#include "core/RavoltUtils.h"
#include "core/ghost/GhostModeFromServer.h"
#include "core/loading/LoadingManager.h"
#include "core/loading/Navigation_Loading.h"
#include "core/requests/SendStatistics.h"
#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;
using engine::World;

const std::string kGhostPath = "/games/ravolt/user_ghost_mode/get_ghost_data.php";
const std::string kOlderLoading = "Loading";

/// Takes the waiting indicator's steps, as the screen kit's page dots would.
class IndicatorProbe : public engine::Behaviour {
public:
    // Static, because the probe goes away with its loading scene while the tests read the count
    // after the hand-over.
    static inline int calls = 0;
    void CallCoUpdate() { ++calls; }
    // Publishes the step under its name, so that the indicator can be driven by name, without its
    // type being known.
    const engine::CallTable& Calls() const override {
        return engine::CallsOf<IndicatorProbe>({{"CallCoUpdate", &IndicatorProbe::CallCoUpdate}});
    }
};

/// Notes, late in each frame, which loading pictures show.
class PictureProbe : public engine::Behaviour {
public:
    // One entry for each late frame, in the order picture 1, its child, picture 2, its child; with
    // only the first picture showing that is {true, true, false, false}. Static so that the
    // entries outlive the scene.
    static inline std::vector<std::vector<bool>> seen;
    engine::Ref<engine::Object> tela1, tela2;
    // ActiveInHierarchy also counts the parents, so a child reads true only when its picture is on
    // as well.
    void OnLateFrame() override {
        seen.push_back({tela1->ActiveInHierarchy(), tela1->Child(0).ActiveInHierarchy(),
                        tela2->ActiveInHierarchy(), tela2->Child(0).ActiveInHierarchy()});
    }
};

// Builds a good reply: the header's length in decimal, the header, a line break, then one line for
// each sample. Sample 2 is "2.5#0#2_0.5_2#0_90_0", which is read back as time 2.5, position (2,
// 0.5, 2) and rotation (0, 90, 0). With 0 samples the text ends at the line break after the
// header.
std::string GhostReplyText(int samples) {
    const std::string header =
        R"({"error":0,"msgError":"","arrInfo":[{"id":"77","idCar":"3","idChassi":"1","idEngine":"2","idTire":"4",)"
        R"("idTrack":"LV2_Pista2","playerName":"ANA","totalTime":"61.25","country":"BR"}]})";
    // The length counts the header alone, neither its own digits nor the line break, so a changed
    // header still gets the right number.
    std::string text = std::to_string(header.size()) + header + "\n";
    for (int i = 0; i < samples; ++i)
        text += std::to_string(i) + ".5#0#" + std::to_string(i) + "_0.5_2#0_90_0\n";
    return text;
}

class LoadingTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        // The probes' statics outlive a test, so what an earlier one left must go before this one
        // counts.
        IndicatorProbe::calls = 0;
        PictureProbe::seen.clear();
        World& world = World::Current();
        // The builder runs when the scene is loaded, so each visit gets a new driver with its own
        // notice and indicator.
        world.RegisterScene(GlobalInfo::loading, [] {
            auto& driver = Object::Create("Loading").AddComponent<Navigation_Loading>();
            auto& feedback = Object::Create("Feedback");
            // Starts hidden, so that a test which finds it showing knows the driver turned it on.
            feedback.SetActive(false);
            driver.loadingFeedback = feedback;
            driver.loadingFeedbackPaging = Object::Create("Dots").AddComponent<IndicatorProbe>();
        });
        world.RegisterScene(kOlderLoading, [] {
            auto& driver = Object::Create("Loading").AddComponent<LoadingManager>();
            driver.tela1 = Object::Create("Tela1");
            driver.tela2 = Object::Create("Tela2");
            // The art starts switched off below both pictures, so turning on the picture alone
            // would not show it; the driver has to turn on the children too.
            Object::Create("Art", driver.tela1.Get()).SetActive(false);
            Object::Create("Art", driver.tela2.Get()).SetActive(false);
            auto& probe = Object::Create("Probe").AddComponent<PictureProbe>();
            probe.tela1 = driver.tela1;
            probe.tela2 = driver.tela2;
        });
        // A copy of the game's own list, extended with the menus and start-up scenes the tests
        // name. "CarSetup_Veyra_Mobile_New" must stay unregistered, since one test needs a target
        // that does not exist.
        std::vector<std::string> targets = GlobalInfo::listScenesGameplay;
        targets.insert(targets.end(), {"PistaPlayer_veyra", "Menu_Veyra_Mobile_New", "Menu_Veyra", "Intro_pc",
                                       "MardekoIntro", "MardekoAutoSaveInfo"});
        // A target holds one plain object and no driver, so the world stays there once it has
        // arrived.
        for (const std::string& name : targets) world.RegisterScene(name, [] { Object::Create("Scenery"); });
    }

    /// Loads a loading scene, then runs until it has handed over; the scene it handed over to.
    std::string Visit(const std::string& loading) {
        // The load takes effect in the next frame, so the single Frame below enters the loading
        // scene and the driver's first frame is still to come.
        World::Current().LoadScene(loading);
        Frame();
        EXPECT_EQ(World::Current().SceneName(), loading);
        // The result of the wait is not checked here: if it gives up, the name returned is still
        // the loading scene's, and a caller's comparison with the target fails.
        RunUntil([&] { return World::Current().SceneName() != loading; });
        return World::Current().SceneName();
    }
    /// The usage events received so far.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        // The scene name is the fourth form field; at() throws on a shorter request instead of
        // reading past its end. The order is that of arrival, which need not be the order of the
        // visits.
        for (const auto& seen : server.RequestsTo(SendStatistics::PATH))
            events.push_back(seen.fields.at(3).second);
        return events;
    }
    static GhostModeFromServer* Ghost() {
        // Looks the holder up by name in whatever scene is current, so it also finds one that was
        // carried over from the loading scene. Null means no holder, or a holder without the
        // component.
        Object* holder = Object::Find(GlobalInfo::KEY_CURRENT_GHOST_MODE_DATA);
        return holder ? holder->GetComponent<GhostModeFromServer>() : nullptr;
    }
};

TEST(SceneTarget, TheTargetWrittenLastWins) {
    // The name given to the constructor does not count as a write, which is why both targets still
    // rank as unwritten in the first check.
    SceneTarget own("Menu"), other;
    EXPECT_EQ(&SceneTarget::Latest(own, other), &own) << "neither written: the driver's own";
    EXPECT_FALSE(other.HasName());
    other = "Menu_Veyra";
    EXPECT_EQ(&SceneTarget::Latest(own, other), &other);
    // Once a target has been written, the order of the arguments no longer matters.
    EXPECT_EQ(&SceneTarget::Latest(other, own), &other);
    own = "Pista03";
    EXPECT_EQ(&SceneTarget::Latest(own, other), &own);
    own = "Pista03";  // the same name again is a new write
    // This target already held the same name. If an equal name did not count as a write, the write
    // to own just above would still be the latest and the check below would fail.
    other = "Menu_Veyra";
    EXPECT_TRUE(SceneTarget::Latest(own, other) == "Menu_Veyra");
}

TEST_F(LoadingTest, OutsideGhostModeTheTargetLoadsInTheFirstFrameAndIsReported) {
    // Set to the opposite of what is expected, so that the check below proves the visit turned it
    // off.
    GlobalInfo::GhostModeEnabled = true;
    Navigation_Loading::nextLevel = "Pista07";
    World::Current().LoadScene(GlobalInfo::loading);
    Frame();
    Frame();  // the loading scene's first frame
    EXPECT_EQ(World::Current().SceneName(), "Pista07");
    EXPECT_FALSE(GlobalInfo::GhostModeEnabled);
    // The event travels over a connection and may arrive after the scene has changed, so it has to
    // be waited for.
    ASSERT_TRUE(RunUntil([&] { return Events().size() == 1; }));
    EXPECT_EQ(Events(), (std::vector<std::string>{"Pista07"}));
    EXPECT_TRUE(server.RequestsTo(kGhostPath).empty());
}

TEST_F(LoadingTest, StartUpScenesAreReportedOnlyByTheOlderDriver) {
    const std::vector<std::string> startUp = {"Intro_pc", "MardekoIntro", "MardekoAutoSaveInfo"};
    // These three visits must leave no event. One sent by mistake would turn up as a surplus entry
    // in the comparison at the end.
    for (const std::string& scene : startUp) {
        Navigation_Loading::nextLevel = scene;
        EXPECT_EQ(Visit(GlobalInfo::loading), scene);
    }
    for (const std::string& scene : startUp) {
        LoadingManager::nextLevel = scene;
        EXPECT_EQ(Visit(kOlderLoading), scene);
    }
    // Waits for at least the expected number, then settles, so that surplus events still under way
    // are counted too.
    ASSERT_TRUE(RunUntil([&] { return Events().size() >= startUp.size(); }));
    Settle();
    std::vector<std::string> events = Events();
    std::sort(events.begin(), events.end());  // each event has a connection of its own
    std::vector<std::string> expected = startUp;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(events, expected);
}

TEST_F(LoadingTest, EachLoadingSceneFollowsTheTargetWrittenLast) {
    LoadingManager::nextLevel = "Menu_Veyra";  // an older screen, entering the newer loading scene
    EXPECT_EQ(Visit(GlobalInfo::loading), "Menu_Veyra");
    // Both drivers consult both targets, so this write also decides where the older loading scene
    // goes.
    Navigation_Loading::nextLevel = "Pista03";
    EXPECT_EQ(Visit(kOlderLoading), "Pista03");
    EXPECT_EQ(Visit(GlobalInfo::loading), "Pista03") << "a target is never cleared";
    LoadingManager::nextLevel = "Menu_Veyra";
    EXPECT_EQ(Visit(kOlderLoading), "Menu_Veyra");
    ASSERT_TRUE(RunUntil([&] { return Events().size() >= 4; }));
    Settle();
    std::vector<std::string> events = Events();
    std::sort(events.begin(), events.end());  // each event has a connection of its own
    // Four visits give four events: the second trip to Pista03 is reported although no target was
    // written for it.
    EXPECT_EQ(events, (std::vector<std::string>{"Menu_Veyra", "Menu_Veyra", "Pista03", "Pista03"}));
}

TEST_F(LoadingTest, OlderLoadingPicturesAlternateBetweenVisits) {
    LoadingManager::nextLevel = "Menu_Veyra";
    Visit(kOlderLoading);
    Visit(kOlderLoading);
    // The target loads in the first frame, so each visit leaves exactly one entry.
    ASSERT_EQ(PictureProbe::seen.size(), 2u);
    // Which picture comes first is left open, as the test does not set it; what is checked is that
    // the second visit shows the other one.
    const std::vector<bool> first = PictureProbe::seen[0], second = PictureProbe::seen[1];
    EXPECT_EQ(first[0], first[1]) << "a picture shows with all its children";
    EXPECT_EQ(first[2], first[3]);
    EXPECT_NE(first[0], first[2]) << "one picture at a time";
    EXPECT_EQ(second[0], !first[0]);
    EXPECT_EQ(second[2], !first[2]);
}

TEST_F(LoadingTest, ATargetThisBuildLacksSendsThePlayerToTheMainMenuAndSaysSo) {
    std::vector<std::string> lines;
    // Collects warnings and errors but not Info lines, so that ordinary messages do not upset the
    // comparison with a single line.
    engine::Log::SetListener([&](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info) lines.emplace_back(line);
    });
    const std::string missing =
        "loading: there is no scene named \"CarSetup_Veyra_Mobile_New\" in this build";
    // Each driver is tried with and without a main menu to fall back on. With one, the player ends
    // up in the menu; without one, the scene stays the loading scene, and the line says so.
    const struct {
        const std::string& loading;
        bool menuBuilt;
        std::string scene, line;
    } cases[] = {
        {GlobalInfo::loading, true, "Menu_Veyra_Mobile_New", missing + "; going to the main menu"},
        {kOlderLoading, true, "Menu_Veyra_Mobile_New", missing + "; going to the main menu"},
        {GlobalInfo::loading, false, GlobalInfo::loading,
         missing + ", nor the main menu \"Menu_Veyra_Mobile_New\"; staying on the loading screen"},
        {kOlderLoading, false, kOlderLoading,
         missing + ", nor the main menu \"Menu_Veyra_Mobile_New\"; staying on the loading screen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loading + (c.menuBuilt ? " with" : " without") + " a main menu");
        World& world = World::Current();
        if (!c.menuBuilt) world.UnregisterScene("Menu_Veyra_Mobile_New");
        // Drops what the previous case logged, so that the comparison sees this visit's lines
        // alone.
        lines.clear();
        (c.loading == kOlderLoading ? LoadingManager::nextLevel : Navigation_Loading::nextLevel) =
            "CarSetup_Veyra_Mobile_New";
        world.LoadScene(c.loading);
        // A fixed number of frames, because in two of the cases the scene never changes. The extra
        // frames also show that the line is not logged again while the player stays on the loading
        // screen.
        for (int frame = 0; frame < 5; ++frame) Frame();
        EXPECT_EQ(world.SceneName(), c.scene);
        EXPECT_EQ(lines, std::vector<std::string>{c.line}) << "one line, once";
        // Puts the menu back for the next case, which may need it.
        world.RegisterScene("Menu_Veyra_Mobile_New", [] { Object::Create("Scenery"); });
    }
    // The listener refers to the local lines, so it has to go before the test returns. The checks
    // above are EXPECTs, which do not leave the test early.
    engine::Log::SetListener(nullptr);
}

TEST_F(LoadingTest, TheGhostOfThePreviousRaceGoesOnEveryVisit) {
    Object::Create(GlobalInfo::KEY_CURRENT_GHOST_MODE_DATA).AddComponent<GhostModeFromServer>();
    // Kept across scenes, the holder would survive the load by itself, so its absence afterwards
    // is the driver's doing. The target is a menu, which shows that the clearing does not depend
    // on a race coming next.
    Object::Find(GlobalInfo::KEY_CURRENT_GHOST_MODE_DATA)->KeepAcrossScenes();
    Navigation_Loading::nextLevel = "Menu_Veyra_Mobile_New";
    EXPECT_EQ(Visit(GlobalInfo::loading), "Menu_Veyra_Mobile_New");
    EXPECT_EQ(Object::Find(GlobalInfo::KEY_CURRENT_GHOST_MODE_DATA), nullptr);
}

TEST_F(LoadingTest, InGhostModeOnlyBuiltInRacesWaitForAGhost) {
    GlobalInfo::currentGameMode = GlobalInfo::GameModes::GhostMode;
    // Preset to true, the value a finished download leaves, so that a driver which took the
    // download path and failed would be noticed.
    GlobalInfo::GhostDataLoadedSucessful = true;
    for (const char* target : {"PistaPlayer_veyra", "FinalDeJogo", "Menu_Veyra_Mobile_New"}) {
        Navigation_Loading::nextLevel = target;
        World::Current().LoadScene(GlobalInfo::loading);
        Frame();
        Frame();
        EXPECT_EQ(World::Current().SceneName(), target) << "loads in the first frame";
        EXPECT_TRUE(GlobalInfo::GhostModeEnabled);
        EXPECT_TRUE(GlobalInfo::GhostDataLoadedSucessful) << "left as it was";
    }
    // Gives a request that was sent by mistake time to arrive; without the pause the check for
    // none could pass too early.
    Settle();
    EXPECT_TRUE(server.RequestsTo(kGhostPath).empty());
}

TEST_F(LoadingTest, AGhostIsDownloadedBeforeTheRaceAndHandedToIt) {
    GlobalInfo::currentGameMode = GlobalInfo::GameModes::GhostMode;
    server.Set(kGhostPath, GhostReplyText(3));
    Navigation_Loading::nextLevel = "Pista07";
    World::Current().LoadScene(GlobalInfo::loading);
    Frame();
    Frame();
    // Two frames are enough for a target that needs no ghost, so still being here means the driver
    // is waiting.
    EXPECT_EQ(World::Current().SceneName(), GlobalInfo::loading) << "waits for the ghost";
    EXPECT_TRUE(Object::Find("Feedback")) << "the notice shows while the ghost downloads";
    ASSERT_TRUE(RunUntil([] { return World::Current().SceneName() == "Pista07"; }));
    EXPECT_TRUE(GlobalInfo::GhostDataLoadedSucessful);
    // Only a lower bound, as the number of steps depends on how long the download takes.
    EXPECT_GE(IndicatorProbe::calls, 1);

    const auto seen = server.RequestsTo(kGhostPath);
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_EQ(seen[0].fields.size(), 5u);
    // The driver picks the lane, so the test takes it from the request and then expects the same
    // one in the body and in the ghost's slot number.
    const std::string lane = seen[0].fields[1].second;
    ASSERT_TRUE(lane == "0" || lane == "1" || lane == "2" || lane == "3") << lane;
    const std::string hash = seen[0].fields[4].second;
    std::vector<std::string> proofs;
    // Which of the three table values the driver proves is not known here, so the hash may match
    // any of them.
    for (int i = 0; i < 3; ++i) proofs.push_back(RavoltUtils::Md5Sum(RavoltUtils::GetRandomCoseno(i)));
    EXPECT_NE(std::find(proofs.begin(), proofs.end(), hash), proofs.end()) << "the proof of one table value";
    // Comparing the whole body fixes the names and order of the fields. The track goes by its
    // server name: the scene Pista07 is asked for as LV2_Pista2.
    EXPECT_EQ(seen[0].body, "track=LV2_Pista2&slot=" + lane + "&platform=Android&version=207&hash=" + hash);

    GhostModeFromServer* ghost = Ghost();
    ASSERT_TRUE(ghost) << "the holder came along into the race";
    EXPECT_EQ(ghost->GhostData().GhostId(), "77");
    EXPECT_EQ(ghost->GhostData().IdCar(), "3");
    EXPECT_EQ(ghost->GhostData().SlotNumber(), lane);
    ASSERT_EQ(ghost->ReplayData().size(), 3u);
    // Exact comparison is fine here, since 2.5 and 0.5 have exact float values.
    EXPECT_EQ(ghost->ReplayData()[2].time, 2.5f);
    EXPECT_EQ(ghost->ReplayData()[2].position, engine::Vec3(2, 0.5f, 2));
    EXPECT_EQ(ghost->ReplayData()[2].rotation, engine::Vec3(0, 90, 0));

    Navigation_Loading::nextLevel = "Menu_Veyra_Mobile_New";
    EXPECT_EQ(Visit(GlobalInfo::loading), "Menu_Veyra_Mobile_New");
    EXPECT_EQ(Ghost(), nullptr) << "the next loading visit ends the ghost";
}

TEST_F(LoadingTest, AFailedGhostDownloadLetsTheRaceRunWithoutAGhost) {
    GlobalInfo::currentGameMode = GlobalInfo::GameModes::GhostMode;
    const std::string header = R"({"error":1,"msgError":"none","arrInfo":[]})";
    const std::string typed = R"({"error":0,"arrInfo":[{"id":77}]})";  // an id must be a text
    // Each case breaks one thing. "cut header" announces a longer header than its 60 characters
    // can hold; "missing" and "no server" have a good body, so the status or the empty address
    // alone must fail them; "huge" has 3000 samples, while 2000 are accepted in the slice test;
    // "nothing after the header" lacks even the line break.
    const std::pair<const char*, ReplyServer::Reply> cases[] = {
        {"empty", {200, ""}},
        {"html", {200, "<html>busy</html>"}},
        {"refused", {200, std::to_string(header.size()) + header + "\n1#0#0_0_0#0_0_0"}},
        {"cut header", {200, GhostReplyText(3).substr(0, 60)}},
        {"wrong types", {200, std::to_string(typed.size()) + typed + "\n1#0"}},
        {"cut transfer", {.body = GhostReplyText(3), .truncate = true}},
        {"huge", {200, GhostReplyText(3000)}},
        {"nothing after the header", {200, GhostReplyText(0).substr(0, GhostReplyText(0).size() - 1)}},
        {"missing", {404, GhostReplyText(3)}},
        {"stalled", {.stall = true}},
        {"no server", {200, GhostReplyText(3)}},
    };
    for (const auto& [name, reply] : cases) {
        SCOPED_TRACE(name);
        // Set anew for each case, because the empty address of the last one must not apply to the
        // others.
        GlobalInfo::DOMAIN_SERVER = std::string(name) == "no server" ? "" : server.Base();
        // Preset to true, so that the false expected below has to come from this visit.
        GlobalInfo::GhostDataLoadedSucessful = true;
        server.Set(kGhostPath, reply);
        Navigation_Loading::nextLevel = "Pista00";
        EXPECT_EQ(Visit(GlobalInfo::loading), "Pista00");
        EXPECT_FALSE(GlobalInfo::GhostDataLoadedSucessful);
        // A failed download must leave no holder behind, or the race would find a ghost without
        // usable data.
        EXPECT_EQ(Ghost(), nullptr);
    }
}

TEST_F(LoadingTest, ASampleTextOfBlankLinesGivesAGhostWithoutSamples) {
    GlobalInfo::currentGameMode = GlobalInfo::GameModes::GhostMode;
    // The line break that ends the header plus two more: there is sample text, but only blank
    // lines. That counts as success, unlike a reply that stops right after the header.
    server.Set(kGhostPath, GhostReplyText(0) + "\n\n");
    Navigation_Loading::nextLevel = "Pista00";
    EXPECT_EQ(Visit(GlobalInfo::loading), "Pista00");
    EXPECT_TRUE(GlobalInfo::GhostDataLoadedSucessful);
    ASSERT_TRUE(Ghost());
    EXPECT_EQ(Ghost()->GhostData().GhostId(), "77");
    EXPECT_TRUE(Ghost()->ReplayData().empty());
}

TEST_F(LoadingTest, TheGhostWaitCountsRealTimeWhateverTheScale) {
    GlobalInfo::currentGameMode = GlobalInfo::GameModes::GhostMode;
    // If the wait counted scaled time, the step of 1999.5 seconds below would count as 11997 and
    // end it early.
    engine::Time::SetScale(6);
    server.Set(kGhostPath, ReplyServer::Reply{.stall = true});
    Navigation_Loading::nextLevel = "Pista00";
    World::Current().LoadScene(GlobalInfo::loading);
    Frame();
    Frame();
    Frame(1999.5);
    Frame();
    EXPECT_EQ(World::Current().SceneName(), GlobalInfo::loading) << "2000 real seconds have not passed";
    // Brings the wait to over 2000.5 real seconds, past the limit; the frame after it lets the
    // hand-over take effect.
    Frame(1);
    Frame();
    EXPECT_EQ(World::Current().SceneName(), "Pista00");
    EXPECT_FALSE(GlobalInfo::GhostDataLoadedSucessful);
}

TEST_F(LoadingTest, SampleTextIsReadInSlicesOfRealTime) {
    GlobalInfo::currentGameMode = GlobalInfo::GameModes::GhostMode;
    server.Set(kGhostPath, GhostReplyText(2000));
    Navigation_Loading::nextLevel = "Pista19";
    World::Current().LoadScene(GlobalInfo::loading);
    Frame();
    clock->perRead = 0.001;  // real time now passes inside a frame: a millisecond at every reading
    // The limit uses the machine's own clock, because the fixture's clock is being bent by the
    // test; a hang ends after a minute.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int frames = 0;
    while (World::Current().SceneName() != "Pista19" && std::chrono::steady_clock::now() < end) {
        // The download runs in true time, so the loop leaves it some between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
        ++frames;
    }
    // Put back before the ASSERT below, which may leave the test early.
    clock->perRead = 0;
    ASSERT_EQ(World::Current().SceneName(), "Pista19");
    // 2000 lines at about 30 a slice make some 66 steps, so 50 leaves a margin.
    EXPECT_GE(IndicatorProbe::calls, 50) << "about one step for every 30 lines";
    EXPECT_GE(frames, 50);
    const GhostModeFromServer* ghost = Ghost();
    ASSERT_TRUE(ghost);
    ASSERT_EQ(ghost->ReplayData().size(), 2000u);
    // Sample i has x equal to i, so a line lost, doubled or swapped where two slices meet would
    // show.
    for (size_t i = 0; i < 2000; ++i)
        ASSERT_EQ(ghost->ReplayData()[i].position.x, static_cast<float>(i)) << i;
}

}  // namespace

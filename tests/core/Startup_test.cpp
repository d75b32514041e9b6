#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "SceneWorld.h"
#include "core/CoreFixture.h"
#include "core/startup/AlternaSplash.h"
#include "core/startup/CameraFade.h"
#include "core/startup/Navigation_StartingDatabase.h"
#include "core/store/PersistenceStrategy.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace {

using engine::Object;
using engine::World;

constexpr const char* kNext = "Next Scene";

/// A save store's back end that is ready only when told, and counts the set-ups asked of it.
class SlowBackEnd final : public PersistenceStrategy {
public:
    static inline int inits = 0;
    static inline bool ready = false;
    bool Init() override {
        ++inits;
        return true;
    }
    bool SaveDB(const std::string&) override { return true; }
    bool IsInitialized() const override { return ready; }
    const std::string& GetData() const override { return data_; }
    void SetCallbackBehaviour(engine::Behaviour*) override {}
    std::string KeepStartupCopy() override { return {}; }

private:
    std::string data_;
};

/// A save store and a scene world.
class StartupTest : public CoreTest, protected SceneWorld {
protected:
    StartupTest() {
        World::Current().RegisterScene(kNext, [] {});
    }
    void TearDown() override {
        Navigation_StartingDatabase::nextLevel = "Menu_Veyra_Mobile_New";
        CoreTest::TearDown();
    }

    /// Loads a scene; it is built at the end of this frame.
    void Load(const std::string& scene) {
        World::Current().LoadScene(scene);
        Frames(1);
    }
    static void Press() {
        engine::Input::Feed({.kind = engine::InputEvent::Kind::PointerDown, .position = {640, 360}});
    }
    static void Release() {
        engine::Input::Feed({.kind = engine::InputEvent::Kind::PointerUp, .position = {640, 360}});
    }
};

// ---- The splash with a sponsor ----------------------------------------------------------------

/// A splash scene with a sponsor's splash, whose picture starts hidden, and the maker's.
void BuildSponsoredSplash() {
    auto& fade = Object::Create("Fade").AddComponent<CameraFade>();
    fade.fadeDuration = 1;
    auto& splash = Object::Create("Splash").AddComponent<AlternaSplash>();
    splash.fadeScript = fade;
    auto& sponsor = Object::Create("Sponsor");
    Object::Create("Sponsor Picture", &sponsor).SetActive(false);
    splash.tapjoySplash = sponsor;
    auto& maker = Object::Create("Maker");
    Object::Create("Maker Picture", &maker);
    splash.mardekoSplash = maker;
}

float FadeAlpha() {
    return Object::Find("Fade")->GetComponent<CameraFade>()->m_CurrentScreenOverlayColor.a;
}

TEST_F(StartupTest, TheSponsorsSplashComesFirstAndATapCutsEachPhaseShort) {
    const struct {
        double tapAt;      ///< Seconds after the scene loaded; a press lasting one frame. Negative: none.
        double secondTap;  ///< A second press, or negative.
        double makerAt;    ///< When the maker's splash shows and the sponsor's is gone.
        double leavesAt;   ///< When the starting-database scene loads.
    } cases[] = {
        {-1, -1, 3.0, 7.0},   // 2.5 s, a 0.5 s darkening, then 4 s of the maker
        {0, -1, 0.5, 4.5},    // a tap in the phase's first frame moves its clock to 2.5 s
        {0, 1.5, 0.5, 2.5},   // and one a second into the maker's phase starts its last second
        {2.7, -1, 3.0, 7.0},  // a tap after the sponsor's fade began changes nothing
    };
    World::Current().RegisterScene("Sponsored", BuildSponsoredSplash);
    World::Current().RegisterScene(GlobalInfo::loadingStartDatabase, [] {});
    for (const auto& c : cases) {
        Load("Sponsored");
        const int tapFrame = c.tapAt < 0 ? -1 : static_cast<int>(std::lround(c.tapAt * 60));
        const int secondFrame = c.secondTap < 0 ? -1 : static_cast<int>(std::lround(c.secondTap * 60));
        double makerAt = -1, leftAt = -1;
        float alphaAtSwap = 0;
        engine::Ref<Object> sponsor(Object::Find("Sponsor"));
        for (int frame = 0; frame < 600 && leftAt < 0; ++frame) {
            if (frame == tapFrame || frame == secondFrame) Press();
            if (frame == tapFrame + 1 || frame == secondFrame + 1) Release();
            Frames(1);
            if (frame == 0) {
                EXPECT_TRUE(Object::Find("Sponsor Picture"))
                    << "the sponsor's splash shows with its children";
                EXPECT_FALSE(Object::Find("Maker Picture")) << "the maker's waits";
            }
            if (makerAt < 0 && Object::Find("Maker Picture")) {
                makerAt = (frame + 1) * kFrame;
                alphaAtSwap = FadeAlpha();
                EXPECT_FALSE(sponsor) << "the sponsor's splash goes as the maker's comes";
            }
            if (World::Current().SceneName() == GlobalInfo::loadingStartDatabase)
                leftAt = (frame + 1) * kFrame;
        }
        EXPECT_NEAR(makerAt, c.makerAt, 0.05) << "tap at " << c.tapAt;
        EXPECT_GT(alphaAtSwap, 0.95f) << "the sponsor's fade has covered the screen by the swap";
        EXPECT_NEAR(leftAt, c.leavesAt, 0.05) << "tap at " << c.tapAt;
        EXPECT_EQ(Navigation_StartingDatabase::nextLevel, "Intro_pc");
    }
}

// ---- The fade overlay ----------------------------------------------------------------------------

TEST_F(StartupTest, TheOverlayFadesFromWhereItStandsAndDrawsOnlyWhileSeen) {
    World::Current().RegisterScene(
        "Faded", [] { Object::Create("Fade").AddComponent<CameraFade>().fadeDuration = 1; });
    Load("Faded");
    CameraFade& fade = *Object::Find("Fade")->GetComponent<CameraFade>();
    Frames(1);
    EXPECT_NEAR(fade.m_CurrentScreenOverlayColor.a, 1 - 2 * kFrame, 1e-4)
        << "from black, moved once a GUI pass";
    ASSERT_EQ(gui.Immediate().Queued().size(), 1u);
    const engine::ImmediateGui::Quad& quad = gui.Immediate().Queued().front();
    EXPECT_EQ(quad.depth, -1000);
    EXPECT_TRUE(quad.rect.Contains({0, 0}) && quad.rect.Contains({1279, 719})) << "over the whole screen";

    for (int i = 0; i < 40; ++i) Frames(1);
    EXPECT_NEAR(fade.m_CurrentScreenOverlayColor.a, 0, 1e-6) << "cleared in half its second";

    fade.StartFade({0, 0, 0, 1}, 1);
    for (int i = 0; i < 6; ++i) Frames(1);
    const float reached = fade.m_CurrentScreenOverlayColor.a;
    EXPECT_NEAR(reached, 12 * kFrame, 1e-4);
    fade.StartFade({0, 0, 0, 0}, 2);
    EXPECT_NEAR(fade.m_DeltaColor.a, -reached / 2, 1e-6) << "a new fade starts from the current colour";

    fade.StartFade({0, 0, 0, 1}, 0.7f);
    for (int i = 0; i < 25; ++i) Frames(1);
    EXPECT_EQ(fade.m_CurrentScreenOverlayColor.a, 1) << "the last move lands on the target";
    EXPECT_EQ(fade.m_DeltaColor.a, 0);

    fade.m_TargetScreenOverlayColor = {0, 0, 0, 0};
    fade.SetScreenOverlayColor({0, 0, 0, 0});
    Frames(1);
    EXPECT_TRUE(gui.Immediate().Queued().empty()) << "a clear overlay draws nothing";

    for (float seconds : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        fade.SetScreenOverlayColor({0, 0, 0, 0});
        fade.StartFade({0, 0, 0, 0.75f}, seconds);
        EXPECT_EQ(fade.m_CurrentScreenOverlayColor.a, 0.75f) << "at once for " << seconds << " s";
        EXPECT_EQ(fade.m_TargetScreenOverlayColor.a, 0) << "the target stays";
    }
}

// ---- The starting-database scene ---------------------------------------------------------------

class StartingDatabaseTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        PlayerPrefsX::UseBackEnd(std::make_unique<SlowBackEnd>());
        SlowBackEnd::inits = 0;
        SlowBackEnd::ready = true;
        Navigation_StartingDatabase::nextLevel = kNext;
        World::Current().RegisterScene(GlobalInfo::loadingStartDatabase, [] {
            Object::Create("Driver").AddComponent<Navigation_StartingDatabase>();
        });
    }
    /// Frames from entering the starting-database scene until the next scene has loaded.
    int FramesToLeave(int limit = 1000) {
        Load(GlobalInfo::loadingStartDatabase);
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (World::Current().SceneName() == kNext) return frame;
        }
        return -1;
    }
};

TEST_F(StartingDatabaseTest, AReadyStoreIsOpenedInTheThirdFrameAndTheStateLoadedOncePerRun) {
    Load(GlobalInfo::loadingStartDatabase);
    Frames(1);
    Frames(1);
    EXPECT_EQ(SlowBackEnd::inits, 0) << "nothing in the first two frames";
    Frames(1);
    EXPECT_EQ(SlowBackEnd::inits, 1);
    EXPECT_EQ(World::Current().SceneName(), kNext) << "a ready store lets it leave in its third frame";
    EXPECT_TRUE(GlobalInfo::PlayerPrefsLoaded);

    GlobalInfo::volumefx = 0.25f;  // not stored: a second load would put the stored 1 back
    EXPECT_EQ(FramesToLeave(), 3);
    EXPECT_EQ(GlobalInfo::volumefx, 0.25f) << "the state is loaded once per run";
}

TEST_F(StartingDatabaseTest, AStoreThatNeverGetsReadyHoldsTheSceneForTheLimitInRealSeconds) {
    SlowBackEnd::ready = false;
    engine::Time::SetScale(2);  // the limit is multiplied by the scale: still 10 s of real time
    EXPECT_NEAR(FramesToLeave() * kFrame, 10.0, 0.05);
    EXPECT_TRUE(GlobalInfo::PlayerPrefsLoaded) << "the state is loaded from what the store holds";
}

}  // namespace

#include "RaceControlFixture.h"
#include "engine/gui/ImmediateGui.h"
#include "race/control/CameraFadeEX.h"
#include "race/control/CameraPathAnimator.h"

class FlyOverTest : public RaceControlTest {
protected:
    /// A race scene with a fly-over rig of `pathCount` paths of `seconds` game seconds each.
    void Build(int pathCount, float seconds = 30) {
        engine::Random::Seed(6);
        race = LoadRace("Pista11");
        mainCamera = &race.camera->Object();
        engine::Object& root = engine::Object::Create("FlyOver");
        engine::Object& middle = engine::Object::Create("Camera", &root);
        engine::Object& driver = engine::Object::Create("Fade", &middle);
        rig = root;
        fade = &driver.AddComponent<CameraFadeEX>();
        fade->mainCamera = *mainCamera;
        fade->elementosHUD = engine::Object::Create("HUD", &root);
        engine::Ref<CameraPathAnimator> previous;
        for (int i = 0; i < pathCount; ++i) {
            auto& path = engine::Object::Create("Path", &root).AddComponent<CameraPathAnimator>();
            path.path = engine::Path({{0, 50, -100}, {50, 30, 0}, {0, 20, 60}, {-40, 10, 80}});
            path.duration = seconds;
            path.animationObject = middle;
            // Links the paths in order: with two, path 0 points to path 1 and path 1 to nothing.
            // The missing link marks the last path, whose fade-out ends the fly-over.
            if (previous) previous->nextAnimation = path;
            previous = path;
            fade->paths.emplace_back(path);
        }
        fade->paths[0]->playOnStart = true;
        // Spends one frame of the fade-in before the test body begins, which is why the timing
        // test starts counting at 1.
        Frames(1);
    }
    float Alpha() const { return fade->m_CurrentScreenOverlayColor.a; }
    /// Whether race control asked the in-race screen to bring its HUD, a short while on.
    bool ScreenSetUp() {
        // Moves the race on by 15 frames, so call this after the checks that depend on the current
        // frame.
        Frames(15);
        return race.screen->Asked("hud");
    }
    // The reference turns empty when the rig is destroyed.
    bool Handed() const { return !rig; }
    /// Whether the last paint pass queued a full-screen quad in front of everything.
    bool OverlayDrawn() {
        for (const auto& q : gui.Immediate().Queued()) {
            if (q.depth == -1000) return true;
        }
        return false;
    }

    RaceScene race;
    engine::Object* mainCamera = nullptr;
    engine::Ref<engine::Object> rig;
    // Raw pointer into the rig: once `Handed()` is true, neither `fade` nor `Alpha()` may be used.
    CameraFadeEX* fade = nullptr;
};

TEST_F(FlyOverTest, HoldsTheCountdownAndHidesTheRaceCamera) {
    Build(1);
    EXPECT_FALSE(race.spawner->CanStart);
    EXPECT_FALSE(mainCamera->ActiveSelf());
    EXPECT_GT(Alpha(), 0.9f) << "fading in from black";
    EXPECT_TRUE(OverlayDrawn());
    const float countdown = race.spawner->countdown;
    Frames(120);
    // Exact equality is meant: over 120 frames even a slowed countdown would have changed.
    EXPECT_EQ(race.spawner->countdown, countdown) << "held";
    EXPECT_FALSE(race.spawner->Started);
    EXPECT_FALSE(ScreenSetUp()) << "not before the hand-over";
}

TEST_F(FlyOverTest, TapDuringTheFirstFadeInHandsOverAtOnce) {
    Build(2);
    // The tap has to arrive while the screen is still mostly dark, or the test would not show a
    // fade-in being cut short.
    ASSERT_GT(Alpha(), 0.5f);
    engine::InputEvent down;
    down.kind = engine::InputEvent::Kind::PointerDown;
    down.position = {640, 360};
    engine::Input::Feed(down);
    Frames(1);
    EXPECT_TRUE(race.spawner->CanStart);
    EXPECT_TRUE(race.screen->Asked("lights"));
    EXPECT_TRUE(mainCamera->ActiveSelf());
    Frames(1);
    EXPECT_TRUE(Handed()) << "the rig is removed, overlay and all";
    EXPECT_FALSE(OverlayDrawn());
    EXPECT_TRUE(ScreenSetUp());
}

TEST_F(FlyOverTest, AKeyHandsOverToo) {
    Build(1);
    engine::InputEvent key;
    key.kind = engine::InputEvent::Kind::KeyDown;
    key.key = engine::Key::Space;
    engine::Input::Feed(key);
    Frames(2);
    EXPECT_TRUE(Handed());
    EXPECT_TRUE(race.spawner->CanStart);
}

TEST_F(FlyOverTest, OnlyTheLastPathsFadeOutHandsOver) {
    Build(2, 30);
    // Path 1: 30 s, fading out from its third point; the second path then fades in again.
    Frames(60 * 31);
    EXPECT_FALSE(Handed()) << "the first path has a next one";
    EXPECT_EQ(fade->index, 1);
    EXPECT_TRUE(fade->paths[1]->Playing());
    EXPECT_FALSE(fade->prepareToStart);
    bool handed = false;
    // Allows 40 s. The second path starts near 30 s and lasts 30 s, so about 29 s of it remain
    // here.
    for (int i = 0; i < 60 * 40 && !handed; ++i) {
        Frames(1);
        handed = Handed();
        // Testing `handed` first keeps `fade` from being read after it went with the rig.
        if (!handed && fade->prepareToStart) {
            EXPECT_GT(Alpha(), 0.0f);
        }
    }
    EXPECT_TRUE(handed) << "the second path's fade-out ends the fly-over";
    EXPECT_TRUE(race.spawner->CanStart);
    EXPECT_TRUE(ScreenSetUp());
}

TEST_F(FlyOverTest, TenSecondFadeLastsASixthAtRaceSpeed) {
    // Set before `Build`, because `LoadRace` notes the scale on entry and puts it back after
    // loading the scene.
    engine::Time::SetScale(GlobalInfo::DEFAULT_TIME_SCALE);
    Build(1, 120);
    int frames = 1;
    while (Alpha() > 0 && frames < 1000) {
        Frames(1);
        ++frames;
    }
    // 10 / 6 s is 100 frames at 60 a second; the tolerance allows 3 frames either way.
    EXPECT_NEAR(frames / 60.0, 10.0 / 6, 0.05);
    EXPECT_EQ(fade->m_DeltaColor.a, 0) << "the fade has finished";
    Frames(1);
    EXPECT_FALSE(OverlayDrawn());
}

TEST_F(FlyOverTest, GhostRaceWithoutItsGhostShowsNoFades) {
    GlobalInfo::currentGameMode = GlobalInfo::GameModes::GhostMode;
    GlobalInfo::GhostDataLoadedSucessful = false;
    Build(1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(OverlayDrawn());
    GlobalInfo::currentGameMode = GlobalInfo::GameModes::Championship;
}

TEST_F(FlyOverTest, RaceControlAsksTheScreenInTheRacesOrder) {
    // The player on the grid, the HUD kept out of the fly-over, the HUD and the lights at the hand-over.
    Build(1);
    // Comparing the whole list makes a repeated or extra request fail too, not just a wrong order.
    EXPECT_EQ(race.screen->asked, (std::vector<std::string>{"player", "fly-over"}));
    engine::InputEvent key;
    key.kind = engine::InputEvent::Kind::KeyDown;
    key.key = engine::Key::Space;
    engine::Input::Feed(key);
    Frames(2);
    ASSERT_TRUE(Handed());
    EXPECT_EQ(race.screen->asked, (std::vector<std::string>{"player", "fly-over", "hud", "lights"}));
}

TEST_F(FlyOverTest, WithoutAScreenRaceControlStillHandsOverAndCountsDown) {
    Build(1);
    // Gone before the next frame, so the whole hand-over runs without a screen; `race.screen` must
    // not be dereferenced from here on.
    engine::Object::DestroyNow(race.screen->Object());
    EXPECT_EQ(InRaceScreen::Registered(), nullptr) << "a destroyed screen counts as absent";
    engine::InputEvent key;
    key.kind = engine::InputEvent::Kind::KeyDown;
    key.key = engine::Key::Space;
    engine::Input::Feed(key);
    Frames(2);
    EXPECT_TRUE(Handed());
    EXPECT_TRUE(race.spawner->CanStart);
    const float countdown = race.spawner->countdown;
    Frames(2);
    EXPECT_LT(race.spawner->countdown, countdown);
}

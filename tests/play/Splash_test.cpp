/*
 * Plays the opening splash and the auto-save notice and checks how they fade and when they give
 * way to the starting-database scene. Start opens a scene, Play runs script lines against it, and
 * SecondsUntilScene measures the time left until the change. Presses and releases cost a sixtieth
 * of a second each, so the timing checks add the waits, those frames and the time left, and
 * compare the sum with the expected total.
 */
#include "PlayFixture.h"

#include "core/GlobalInfo.h"
#include "core/startup/CameraFade.h"
#include "core/startup/Navigation_StartingDatabase.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"

namespace {

constexpr const char* kStartingDatabase = "Loading_Veyra_Starting_Database_Mobile_New";

// The opacity of the black overlay, from 0 for clear to 1 for black. Without a Fade object it is
// -1, which fails the checks for a value near 0 or 1 or above 0.
float FadeAlpha() {
    auto* fade = engine::Object::Find("Fade");
    return fade ? fade->GetComponent<CameraFade>()->m_CurrentScreenOverlayColor.a : -1;
}

TEST_F(PlayTest, TheSplashOpensFromBlackAndHandsOverAfterFourSeconds) {
    Start();
    EXPECT_EQ(Scene(), "MardekoIntro");
    driver->Frame();
    EXPECT_NEAR(FadeAlpha(), 1, 0.05) << "every splash opens from black, in its first drawn frame";
    Play("wait 0.6\n");
    EXPECT_NEAR(FadeAlpha(), 0, 1e-4) << "the one-second fade clears in half its time, run twice a frame";
    Play("wait 2.8\n");
    EXPECT_GT(FadeAlpha(), 0) << "the fade to black has begun after 3 s";
    EXPECT_LT(FadeAlpha(), 0.6);
    const double left = SecondsUntilScene(kStartingDatabase, 2);
    // The clock stands at 0.6 + 2.8 = 3.4 s and the one frame drawn by hand, so about 0.58 s
    // should be left.
    EXPECT_NEAR(3.4 + 1 / 60.0 + left, 4.0, 0.05) << "the scene changes 4 s after the splash loaded";
    // The intro that follows is scripts/splash-hands-over-to-the-intro.drive's.
    EXPECT_EQ(Navigation_StartingDatabase::nextLevel, "Intro_pc");
}

TEST_F(PlayTest, ATapSkipsToTheFadeAndTheSceneChangesASecondLater) {
    Start();
    Play("wait 1\npress 0.5 0.5\nrelease\n");
    EXPECT_GT(FadeAlpha(), 0) << "the fade to black starts in the frame after the tap";
    // Untouched, the splash would have nearly 3 s to go here, so a single second left shows that
    // the tap cut it short.
    EXPECT_NEAR(SecondsUntilScene(kStartingDatabase, 2), 1.0, 0.05) << "and the scene changes a second later";
}

TEST_F(PlayTest, TapsAfterTheFadeHasStartedChangeNothing) {
    Start();
    // The first tap comes at 3.3 s, after the fade's start at 3 s; two presses and two releases
    // add four frames.
    Play("wait 3.3\npress 0.5 0.5\nrelease\npress 0.3 0.3\nrelease\n");
    EXPECT_NEAR(3.3 + 4 / 60.0 + SecondsUntilScene(kStartingDatabase, 2), 4.0, 0.05)
        << "a tap during the fade does not move the clock";
}

TEST_F(PlayTest, TheAutoSaveNoticeIgnoresTapsAndLeavesAfterFiveSeconds) {
    Start("MardekoAutoSaveInfo");
    Play("press 0.5 0.5\nrelease\nwait 4.5\n");
    EXPECT_EQ(Scene(), "MardekoAutoSaveInfo");
    EXPECT_GT(FadeAlpha(), 0) << "darkening after 4 s";
    EXPECT_NEAR(4.5 + 2 / 60.0 + SecondsUntilScene(kStartingDatabase, 2), 5.0, 0.05);
}

TEST_F(PlayTest, ASceneNamedAtStartOpensWithThePlayersStateAtTheRaceTimeScale) {
    // The flag is static and outlives a game, so it is cleared first. It is still false when the
    // second game starts, which therefore has to set it itself.
    GlobalInfo::PlayerPrefsLoaded = false;
    Start();
    EXPECT_FALSE(GlobalInfo::PlayerPrefsLoaded) << "the splash leaves that to the starting-database scene";
    EXPECT_EQ(engine::Time::Scale(), 1);
    driver.reset();
    Start("MardekoAutoSaveInfo");
    EXPECT_TRUE(GlobalInfo::PlayerPrefsLoaded);
    EXPECT_EQ(engine::Time::Scale(), GlobalInfo::DEFAULT_TIME_SCALE);
}

}  // namespace

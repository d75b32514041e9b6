// The throttle: from the slider, the sticks and the released decay to the car's pulling input.

#include <vector>

#include "race/screens/RaceScreenFixture.h"

namespace {

constexpr float kRaceFrame = 1.0f / 60 * GlobalInfo::DEFAULT_TIME_SCALE;  ///< Game seconds of a frame.

// Full throttle is a pull of 1000, so 0.5 gives 500. The pause flag is set directly, not through
// PauseGame, which would bring the time scale to 0.
TEST_F(RaceScreenTest, TheThrottleBecomesTheCarsPullEveryPhysicsStep) {
    LoadRace("Pista03");
    for (float throttle : {0.5f, 0.0f, 1.0f}) {
        model->currentCarAccel = throttle;
        screen->isGamePaused = true;  // keeps the input from touching it
        Frames(1);
        EXPECT_FLOAT_EQ(car->playeracell, throttle * 1000) << throttle;
    }
}

// Forward is negative on this axis, and -0.99 already counts as full throttle. The thumb follows
// along its travel: at 0.5 it stands at 210 + 300 * 0.5 = 360. It is disabled while the stick
// drives it.
TEST_F(RaceScreenTest, AStickPushedForwardSetsTheThrottle) {
    LoadRace("Pista03");
    const std::pair<float, float> cases[] = {{-0.99f, 1.0f}, {-0.5f, 0.5f}, {-1.0f, 1.0f}, {-0.2f, 0.2f}};
    for (auto [stick, throttle] : cases) {
        StickReads(stick);
        EXPECT_NEAR(model->currentCarAccel, throttle, 1e-5) << stick;
        EXPECT_NEAR(screen->mainSlider->Value(), throttle, 1e-5) << stick;
        EXPECT_NEAR(screen->mainSliderThumb->Object().Position().y, kLow + (kHigh - kLow) * throttle, 0.5f)
            << stick;
        EXPECT_FALSE(screen->mainSliderThumb->Enabled()) << stick;
    }
}

// Each StickReads call here costs one frame of decay, so the second expects two. The sums hold
// only while two frames take no more than the 0.5 set at first.
TEST_F(RaceScreenTest, AStickInsideTheDeadZoneCountsAsReleased) {
    LoadRace("Pista03");
    StickReads(-0.5f);
    StickReads(-0.06f);
    EXPECT_NEAR(model->currentCarAccel, 0.5f - kRaceFrame, 1e-4);
    EXPECT_TRUE(screen->mainSliderThumb->Enabled());
    StickReads(0.8f);  // pulled back: no reverse
    EXPECT_NEAR(model->currentCarAccel, 0.5f - 2 * kRaceFrame, 1e-4);
}

// Fourteen frames must be enough to empty a full throttle.
TEST_F(RaceScreenTest, ReleasedTheThrottleFallsByTheFramesGameTimeToZero) {
    LoadRace("Pista03");
    model->currentCarAccel = 1;
    std::vector<float> seen;
    for (int i = 0; i < 14; ++i) {
        Frames(1);
        seen.push_back(model->currentCarAccel);
    }
    // Compares neighbouring readings, so the drop from 1 to the first one isn't checked. Once a
    // reading is down to 0, the next must be exactly 0, never below.
    for (size_t i = 1; i < seen.size(); ++i) {
        if (seen[i - 1] > 0) {
            EXPECT_NEAR(seen[i], seen[i - 1] - kRaceFrame, 1e-4) << i;
        } else {
            EXPECT_EQ(seen[i], 0.0f) << i;
        }
    }
    EXPECT_EQ(seen.back(), 0.0f);
    EXPECT_EQ(screen->mainSlider->Value(), 0.0f);
}

TEST_F(RaceScreenTest, OnTheSliderTheThrottleFollowsTheThumbAFrameLate) {
    LoadRace("Pista03");
    // Three quarters up the thumb's travel, and 60% of the screen's height.
    PointerDown({kBarX, 435});
    Frames(1);
    EXPECT_NEAR(screen->mainSliderThumb->Object().Position().y, 435, 0.5f);
    EXPECT_NEAR(screen->mainSlider->Value(), 0.75f, 1e-4);
    EXPECT_EQ(model->currentCarAccel, 0.0f);  // the fraction before this frame
    Frames(1);
    EXPECT_NEAR(model->currentCarAccel, 0.75f, 1e-4);
    // Above the travel the thumb stops at its end and the throttle is full.
    Feed({.kind = engine::InputEvent::Kind::PointerMove, .position = {kBarX, 600}});
    // Two frames: one for the thumb to reach its end, one for the throttle to take the slider's
    // new value.
    Frames(2);
    EXPECT_NEAR(screen->mainSliderThumb->Object().Position().y, kHigh, 0.5f);
    EXPECT_NEAR(model->currentCarAccel, 1.0f, 1e-4);
}

// x = 300 is far left of the bar. The throttle is 180 / 720 = 0.25 within the same frame, without
// the slider's delay, and starts to fall in the first frame after release.
TEST_F(RaceScreenTest, OffTheSliderTheThrottleIsThePointersShareOfTheHeight) {
    LoadRace("Pista03");
    PointerDown({300, 180});
    Frames(1);
    EXPECT_NEAR(model->currentCarAccel, 0.25f, 1e-4);
    PointerUp({300, 180});
    Frames(1);
    EXPECT_NEAR(model->currentCarAccel, 0.25f - kRaceFrame, 1e-4);
}

TEST_F(RaceScreenTest, PauseKeepsTheThrottleAndTheHud) {
    LoadRace("Pista03");
    screen->InitializeInGame();
    RunGame(0.5);
    race->Started = true;
    car->active = true;
    timer->position = 3;
    car->voltas = 2;
    StickReads(-0.5f);
    RunGame(0.2);
    // Shows that the HUD was refreshing before the pause; otherwise the unchanged texts at the end
    // would prove nothing.
    ASSERT_EQ(screen->playerCurrentPosition->Text(), "3");
    screen->PauseGame();
    RunGame(2);
    ASSERT_EQ(engine::Time::Scale(), 0.0f);
    // Releasing the stick, gaining two places and starting another lap would each change a running
    // race; thirty paused frames must show none of it.
    StickReads(0);
    timer->position = 1;
    car->voltas = 3;
    Frames(30);
    EXPECT_NEAR(model->currentCarAccel, 0.5f, 1e-5);
    EXPECT_EQ(screen->playerCurrentPosition->Text(), "3");
    EXPECT_EQ(screen->playerCurrentLap->Text(), "2");
}

}  // namespace

// The race's HUD as a player meets it in a real race on "Pista00": the start lights against the
// countdown's beeps, and the mark over the player's car from the far cameras.

#include "PlayFixture.h"

#include "core/GlobalInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Graphic.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "race/control/FollowCar.h"
#include "race/control/Instanciador.h"
#include "race/screens/Navigation_InGame.h"
#include "race/screens/StartLights.h"

namespace {

class RaceHudTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start("Pista00");
        Play("wait 1\npress 0.5 0.5\nrelease\n");  // skip the fly-over
        screen = Navigation_InGame::Instance();
        control = Instanciador::Instance();
        ASSERT_TRUE(screen && control && screen->semaforo && screen->cameraSemaforo);
        face = screen->cameraSemaforo->GetComponent<StartLights>();
        ASSERT_NE(face, nullptr);
    }

    int LampsOf(engine::Color colour) const {
        int n = 0;
        for (const auto& lamp : face->lamps) n += lamp->color == colour ? 1 : 0;
        return n;
    }

    Navigation_InGame* screen = nullptr;
    Instanciador* control = nullptr;
    StartLights* face = nullptr;
};

TEST_F(RaceHudTest, TheLightsComeOnWithTheBeepsTurnGreenAtTheStartAndGo) {
    ASSERT_EQ(face->lamps.size(), 5u);
    engine::AudioSource* beep = control->Beep.Get();
    ASSERT_NE(beep, nullptr);
    int beeps = 0, lastRed = 0, startFrame = -1, goneFrame = -1;
    bool wasPlaying = false;
    for (int frame = 0; frame < 20 * 60 && goneFrame < 0; ++frame) {
        driver->Frame();
        const bool playing = beep->IsPlaying();
        if (playing && !wasPlaying) ++beeps;
        wasPlaying = playing;
        if (!screen->semaforo->ActiveSelf()) {
            ASSERT_GE(startFrame, 0) << "the lights went before the start";
            goneFrame = frame;
            break;
        }
        if (control->Started) {
            if (startFrame < 0) startFrame = frame;
            EXPECT_EQ(LampsOf(face->green), 5) << "frame " << frame;
            continue;
        }
        const int red = LampsOf(face->red);
        EXPECT_EQ(red + LampsOf(face->off), 5);
        // One more lamp with each of the five low beeps; the sixth, high one finds them all lit.
        EXPECT_EQ(red, std::min(beeps, 5)) << "frame " << frame;
        EXPECT_GE(red, lastRed) << "a lamp went out during the countdown";
        lastRed = red;
    }
    EXPECT_EQ(beeps, 6);
    ASSERT_GE(startFrame, 0) << "no start";
    ASSERT_GE(goneFrame, 0) << "the green lights stayed";
    // Green long enough to read, gone soon after: between one and two seconds.
    EXPECT_GE(goneFrame - startFrame, 60);
    EXPECT_LE(goneFrame - startFrame, 120);
    // A pause after the start does not bring them back.
    Play("key Escape\nwait 1\nkey Escape\nwait 1\n");
    EXPECT_FALSE(screen->semaforo->ActiveSelf());
}

TEST_F(RaceHudTest, TheMarkRingsThePlayersCarFromTheTopCameraOnly) {
    Play("wait 8\nautopilot careful\nwait 10\n");
    FollowCar* follow = control->Cam.Get();
    ASSERT_TRUE(follow && follow->target);
    ASSERT_EQ(follow->cameran, 0);
    engine::Object* mark = screen->cameraSemaforo->FindChild("Player Marker");
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->ActiveInHierarchy());
    // The ring's middle is where the camera sees the car, and the ring is larger than the car.
    engine::Object* ring = mark->FindChild("Ring");
    ASSERT_TRUE(ring && ring->ActiveInHierarchy());
    const auto* canvas = screen->cameraSemaforo->GetComponentInParent<engine::gui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const engine::Rect drawn =
        canvas->ToScreen(*ring, ring->GetComponent<engine::gui::Graphic>()->DrawnRect());
    const auto* lens = follow->Object().GetComponent<engine::Camera>();
    const engine::Vec3 car = lens->WorldToScreenPoint(follow->target->Position());
    const engine::Vec3 front = lens->WorldToScreenPoint(follow->targetfront->Position());
    EXPECT_NEAR(drawn.x + drawn.w / 2, car.x, drawn.w * 0.15f);
    EXPECT_NEAR(drawn.y + drawn.h / 2, car.y, drawn.h * 0.2f);
    EXPECT_GT(drawn.w * 0.3f, glm::length(engine::Vec2(front) - engine::Vec2(car)));

    // Hidden while paused, and from behind the car, where the car fills the view.
    Play("key Escape\nwait 1\n");
    EXPECT_FALSE(mark->ActiveInHierarchy());
    Play("tap \"SetCameraToRacer\"\ntap \"RESUME\"\nwait 1\n");
    EXPECT_EQ(follow->cameran, 1);
    EXPECT_FALSE(mark->ActiveInHierarchy());
    Play("key Escape\nwait 1\ntap \"SetCameraToTop\"\ntap \"RESUME\"\nwait 1\n");
    EXPECT_TRUE(mark->ActiveInHierarchy());
}

}  // namespace

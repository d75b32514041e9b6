/*
 * Checks the race music and the line-up of cars in the intro. The music tests load a race, set the
 * spawner's flags by hand and watch the audio source as frames pass; one of them runs the music
 * control with no race at all. The intro test builds its own small scene once per random seed and
 * inspects the cars that the intro placed before and after they are allowed to start. Clip lengths
 * and frame counts belong together, as the end of a clip is reached by running enough frames.
 */
#include <set>

#include "RaceControlFixture.h"
#include "core/config/Prefabs.h"
#include "engine/anim/SmoothLookAt.h"
#include "race/control/IntroStartCars.h"
#include "race/control/MusicControl.h"

TEST(RaceMusic, LoudOptionIsTurnedDownInARace) {
    // Options of 0.8 and 1.0 lose 0.2, while 0.7 and below pass unchanged. The result therefore
    // does not rise steadily: 0.8 plays at 0.6, quieter than 0.7.
    const std::pair<float, float> cases[] = {
        {0.8f, 0.6f}, {0.7f, 0.7f}, {1.0f, 0.8f}, {0.5f, 0.5f}, {0.0f, 0.0f}};
    for (auto [option, volume] : cases) EXPECT_FLOAT_EQ(MusicControl::RaceVolume(option), volume) << option;
}

class MusicTest : public RaceControlTest {
protected:
    RaceScene Race() {
        // Set before the race loads, so the music control finds it when it starts; 0.8 is a value
        // that a race turns down.
        GlobalInfo::volumemusic = 0.8f;
        engine::Random::Seed(8);
        RaceScene race = LoadRace("Pista12");
        // Looked up after loading, as the music object is made during the race's set-up.
        music = MusicControl::Instance();
        source = music->Object().GetComponent<engine::AudioSource>();
        return race;
    }
    engine::AudioClipPtr win = RaceClips().win, lose = RaceClips().lose;
    MusicControl* music = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(MusicTest, WaitsForTheStartAndFollowsPause) {
    RaceScene race = Race();
    ASSERT_TRUE(music);
    EXPECT_EQ(music->inst, race.spawner.Get());
    EXPECT_TRUE(music->isGameplayScene);
    EXPECT_FLOAT_EQ(source->Volume(), 0.6f);
    EXPECT_FALSE(source->IsPlaying()) << "silent during the countdown";
    race.spawner->Started = true;
    race.spawner->CanStart = false;
    Frames(1);
    EXPECT_TRUE(source->IsPlaying());
    Frames(60);
    const double at = source->PlaybackTime();
    engine::Time::SetScale(0);
    Frames(60);
    EXPECT_FALSE(source->IsPlaying());
    // A clip that ran on through the 60 paused frames would be about 1 s further, well outside the
    // tolerance.
    EXPECT_NEAR(source->PlaybackTime(), at, 0.1) << "held where it was";
    engine::Time::SetScale(1);
    Frames(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GE(source->PlaybackTime(), at) << "plays on";
}

TEST_F(MusicTest, ForcedPauseHoldsWhileTheCountdownMayRun) {
    RaceScene race = Race();
    race.spawner->Started = true;
    Frames(1);
    // `CanStart` is left as the scene set it, whereas the other race tests here clear it.
    music->forcePause = true;
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
}

TEST_F(MusicTest, SecondPlaceRepeatsTheLoseClip) {
    RaceScene race = Race();
    race.spawner->CanStart = false;
    race.spawner->Started = true;
    race.ranking->_positionsLocked = true;
    race.spawner->player->position = 2;
    // No frame runs between these assignments, so race control meets the finished race and the
    // player's place together.
    race.spawner->Finished = true;
    Frames(2);
    EXPECT_EQ(source->Clip(), lose);
    EXPECT_TRUE(source->IsPlaying());
    // 90 frames are 1.5 s and the clip lasts 1 s, so a clip played once would be silent by now.
    Frames(90);  // past the clip's end: it starts again
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), lose);
    // After the lose clip the control stays, while after a win it removes itself.
    EXPECT_TRUE(MusicControl::Instance());
}

TEST_F(MusicTest, FirstPlacePlaysTheWinClipOnce) {
    RaceScene race = Race();
    race.spawner->CanStart = false;
    race.spawner->Started = true;
    race.ranking->_positionsLocked = true;
    race.spawner->player->position = 1;
    race.spawner->Finished = true;
    Frames(2);
    EXPECT_EQ(source->Clip(), win);
    EXPECT_TRUE(source->IsPlaying());
    // Only the control goes. Its object and audio source must outlive it for the clip to play out,
    // and `music` must not be used from here on.
    EXPECT_FALSE(MusicControl::Instance()) << "the control removes itself";
    Frames(90);
    EXPECT_FALSE(source->IsPlaying()) << "played once";
}

TEST_F(MusicTest, OutsideARaceItLoopsAtTheMusicVolume) {
    // Above the 0.7 that a race leaves unchanged, so the volume check shows that nothing is taken
    // off outside one.
    GlobalInfo::volumemusic = 0.9f;
    engine::Object& o = engine::Object::Create("MenuMusic");
    auto& s = o.AddComponent<engine::AudioSource>();
    s.SetClip(win);
    o.AddComponent<MusicControl>();
    Frames(2);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_FLOAT_EQ(s.Volume(), 0.9f);
    Frames(90);
    EXPECT_TRUE(s.IsPlaying()) << "started again at its end";
}

class IntroTest : public RaceControlTest {
protected:
    IntroStartCars& Build() {
        engine::Object& templates = engine::Object::Create("Templates");
        // The templates' parent is inactive, so the template cars themselves do not run.
        templates.SetActive(false);
        // The intro is wired after it has been added, so callers must run frames before they read
        // `ingamecars`.
        auto& intro = engine::Object::Create("Intro").AddComponent<IntroStartCars>();
        for (int i = 0; i < 4; ++i) {
            engine::Object& car = engine::Object::Create("Car" + std::to_string(i), &templates);
            auto& acel = car.AddComponent<CarAcceleration>();
            acel.carenagem = i;
            for (int f = 0; f < 2; ++f) acel.farol[f] = engine::Object::Create("Glow", &car);
            intro.carros.emplace_back(car);
            engine::Object& spot = engine::Object::Create("Spot");
            // Lanes lie at x = 0, 3, 6 and 9, so a car in the wrong lane fails the position check.
            spot.SetPosition({3.0f * i, 0, 0});
            intro.posicoes[i] = spot;
            intro.Waypoints[i] = engine::Object::Create("Way");
        }
        engine::Object& camera = engine::Object::Create("IntroCamera");
        intro.cameraLookAt = camera.AddComponent<engine::SmoothLookAt>();
        return intro;
    }
};

TEST_F(IntroTest, FourDistinctCarsInARandomOrderStillUntilAllowed) {
    // Four cars allow 24 orders; finding more than 3 among 12 seeds rules out a fixed line-up.
    std::set<std::vector<int>> orders;
    for (int seed = 1; seed <= 12; ++seed) {
        engine::Random::Seed(seed);
        IntroStartCars& intro = Build();
        Frames(2);
        std::vector<int> ids;
        std::set<int> distinct;
        for (int lane = 0; lane < 4; ++lane) {
            ASSERT_TRUE(intro.ingamecars[lane]);
            auto* acel = intro.ingamecars[lane]->GetComponent<CarAcceleration>();
            ids.push_back(acel->carenagem);
            distinct.insert(acel->carenagem);
            // Slot, waypoint and position belong to the lane, while `carenagem` tells which car
            // was drawn for it.
            EXPECT_EQ(acel->slotNumber, lane);
            EXPECT_EQ(acel->Waypoint, intro.Waypoints[lane]);
            EXPECT_FALSE(acel->active) << "still before SetCanStart";
            for (auto& glow : acel->farol) {
                // A glow may already be gone; one that still exists has to be off.
                if (glow) {
                    EXPECT_FALSE(glow->ActiveSelf());
                }
            }
            EXPECT_EQ(intro.ingamecars[lane]->Position(), intro.posicoes[lane]->Position());
        }
        EXPECT_EQ(distinct, (std::set<int>{0, 1, 2, 3}));
        orders.insert(ids);
        const engine::Object* looked = intro.cameraLookAt->target.Get();
        EXPECT_TRUE(
            std::any_of(intro.ingamecars.begin(), intro.ingamecars.end(),
                        [looked](const engine::Ref<engine::Object>& c) { return c.Get() == looked; }));
        EXPECT_EQ(Running(intro.ingamecars), 0);
        intro.SetCanStart();
        Frames(3);
        EXPECT_TRUE(intro.Started);
        EXPECT_EQ(Running(intro.ingamecars), 4);
        // With the engines stopped by hand, a second start would show up as running cars in the
        // next frames.
        StopEngines(intro.ingamecars);
        Frames(3);
        EXPECT_EQ(Running(intro.ingamecars), 0) << "started once";
        // Only the intro object is removed. Spots and templates of earlier rounds stay in the
        // world under the same names, so reach them through `intro`, not by name.
        engine::Object::Destroy(intro.Object());
        Frames(1);
    }
    EXPECT_GT(orders.size(), 3u) << "the lane order is drawn";
}

/*
 * Checks playback, volume, listeners and clips without a sound device. The fixture hooks a
 * null-output AudioSystem into an engine with a manual clock, so sounds advance only as Run steps
 * the frames, and their ends fall at known times. Master volume, time scale and environment
 * variables are shared by the whole process, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/Engine.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace {

/// A clip of `seconds` of silence at 1 kHz, so lengths are exact.
AudioClipPtr Clip(double seconds, int channels = 1) {
    // The sample count covers all channels: 0.25 s in stereo is 250 * 2 = 500 values, still 0.25 s
    // long.
    return AudioClip::FromSamples(std::vector<int16_t>(static_cast<size_t>(seconds * 1000) * channels),
                                  channels, 1000);
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The engine takes ownership on the next line; this plain pointer stays only to advance the
    // clock. It must be declared before the engine, which is built from it.
    ManualClock* clock = new ManualClock();
    Engine engine{std::unique_ptr<Clock>(clock)};
    AudioSystem audio{AudioOutput::Null};
    AudioSource& source = Object::Create("Speaker").AddComponent<AudioSource>();

    AudioSourceTest() { engine.AddSystem(audio); }

    /// Runs frames of 1/100 s of real time for `seconds`.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it a product such as 0.29 * 100,
        // slightly under 29 in floating point, would lose one.
        for (int i = 0, n = static_cast<int>(seconds * 100 + 0.5); i < n; ++i) {
            clock->Advance(0.01);
            engine.RunFrame();
        }
    }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOverPitchWhateverTheTimeScale) {
    struct Case {
        float pitch;
        double playsFor;
    };
    const Case cases[] = {{1, 0.5}, {2, 0.25}, {0.5, 1.0}};
    Time::SetScale(0);  // sound runs on real time, also while the game stands still
    for (auto [pitch, playsFor] : cases) {
        source.SetClip(Clip(0.5));
        source.SetPitch(pitch);
        source.Play();
        EXPECT_TRUE(source.IsPlaying()) << pitch;
        // Stops two frames before the expected end, then runs to two frames past it, so rounding
        // cannot decide the result.
        Run(playsFor - 0.02);
        EXPECT_TRUE(source.IsPlaying()) << pitch;
        // Playback time is a position in the clip, not time elapsed: at pitch 2, 0.23 s of playing
        // reaches 0.46.
        EXPECT_NEAR(source.PlaybackTime(), (playsFor - 0.02) * pitch, 1e-6) << pitch;
        Run(0.04);
        EXPECT_FALSE(source.IsPlaying()) << pitch;
        EXPECT_EQ(source.PlaybackTime(), 0) << pitch;
    }
    Time::SetScale(1);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWraps) {
    source.SetClip(Clip(0.5));
    source.SetLoop(true);
    source.Play();
    // Three laps of 0.5 s take 1.5 s, which leaves 0.2 s into the fourth.
    Run(1.7);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.2, 1e-6);
    source.SetLoop(false);  // finishes the lap it is in
    // From 0.2 this reaches 0.45, still within the lap; the next 0.1 s passes the end at 0.5.
    Run(0.25);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsAndResumeGoesOnFromThere) {
    source.SetClip(Clip(0.5));
    source.Play();
    Run(0.2);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // Longer than the whole clip, so a pause that let time run on would be seen.
    Run(2.0);
    EXPECT_NEAR(source.PlaybackTime(), 0.2, 1e-6);
    source.Resume();
    EXPECT_TRUE(source.IsPlaying());
    // Resuming at 0.2 leads to 0.48, just before the end, and the next 0.04 s goes past it.
    Run(0.28);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.04);
    EXPECT_FALSE(source.IsPlaying());

    source.Pause();  // a stopped source does not pause
    EXPECT_FALSE(source.IsPaused());
}

TEST_F(AudioSourceTest, SameClipAgainDoesNotRestartAnotherStops) {
    const AudioClipPtr motor = Clip(0.5);
    source.SetClip(motor);
    source.Play();
    Run(0.3);
    source.SetClip(motor);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.3, 1e-6);
    // Equal length and content do not make it the same clip: a separately made one stops the
    // sound.
    source.SetClip(Clip(0.5));
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.Play();  // Play itself does restart
    Run(0.1);
    EXPECT_NEAR(source.PlaybackTime(), 0.1, 1e-6);
}

TEST_F(AudioSourceTest, VolumeAndMasterVolumeAreClamped) {
    // NaN compares false with everything, so a plain clamp would let it through; it has to be
    // caught and turned into 0.
    const std::pair<float, float> cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {3, 1}, {NAN, 0}};
    for (auto [given, kept] : cases) {
        source.SetVolume(given);
        EXPECT_EQ(source.Volume(), kept) << given;
        AudioSystem::SetMasterVolume(given);
        EXPECT_EQ(AudioSystem::MasterVolume(), kept) << given;
    }
    AudioSystem::SetMasterVolume(1);
}

TEST_F(AudioSourceTest, SoundEndsWithItsObjectOrWhenDisabled) {
    // Five seconds is far longer than the test runs, so no sound here ends by itself.
    source.SetClip(Clip(5));
    source.Play();
    EXPECT_EQ(audio.VoiceCount(), 1);
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_FALSE(source.IsPlaying()) << "a disabled source does not play";
    source.SetEnabled(true);

    auto& clone = Object::Clone(source.Object());
    auto* copy = clone.GetComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Clip(), source.Clip());
    EXPECT_FALSE(copy->IsPlaying()) << "a copy takes the settings, not the sound";
    copy->Play();
    EXPECT_EQ(audio.VoiceCount(), 2);
    Object::Destroy(clone);
    // Destroy takes effect with a frame, so one is run before the voices are counted again.
    Run(0.01);
    EXPECT_EQ(audio.VoiceCount(), 1);
}

TEST_F(AudioSourceTest, TheListenerEnabledLastHearsUntilItGoes) {
    auto& camera = Object::Create("Camera").AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::Current(), &camera);
    Object& car = Object::Create("Car");
    auto& driver = car.AddComponent<AudioListener>();
    EXPECT_EQ(AudioListener::Current(), &driver);
    driver.SetEnabled(false);
    // Hearing falls back to the listener enabled before, so earlier ones must be remembered.
    // Enabling the driver again puts it in front once more.
    EXPECT_EQ(AudioListener::Current(), &camera);
    driver.SetEnabled(true);
    // DestroyNow works without a frame. The driver reference is dead from here on and must not be
    // used.
    Object::DestroyNow(car);
    EXPECT_EQ(AudioListener::Current(), &camera) << "a destroyed listener no longer hears";
    Object::DestroyNow(camera.Object());
    EXPECT_EQ(AudioListener::Current(), nullptr);
}

TEST(AudioSystem, NullOutputByFlagOrEnvironment) {
    EXPECT_FALSE(AudioSystem(AudioOutput::Null).HasDevice());
    // The variable must win over a request for the default device. It is removed afterwards
    // because later tests in this process would see it too.
    setenv("ENGINE_AUDIO", "null", 1);
    EXPECT_FALSE(AudioSystem(AudioOutput::Default).HasDevice());
    unsetenv("ENGINE_AUDIO");
}

TEST(AudioClip, LengthAndSampleChecks) {
    EXPECT_DOUBLE_EQ(Clip(0.25, 2)->Length(), 0.25);
    // Floats are clipped to -1..1 and scaled by 32767, so -2 gives -32767 and not -32768. 0.5
    // becomes 16383.5 and rounds to 16384, and NaN becomes silence.
    const float loud[] = {2.0f, -2.0f, 0.5f, NAN};
    EXPECT_EQ(AudioClip::FromSamples(loud, 1, 8000)->Samples(),
              (std::vector<int16_t>{32767, -32767, 16384, 0}));
    // Three samples cannot be shared evenly by two channels. A rate of 0, tried last, would leave
    // the clip without a defined length.
    EXPECT_THROW(AudioClip::FromSamples(std::vector<int16_t>(3), 2, 8000), std::invalid_argument);
    EXPECT_THROW(AudioClip::FromSamples(std::vector<int16_t>(4), 3, 8000), std::invalid_argument);
    EXPECT_THROW(AudioClip::FromSamples(std::vector<int16_t>(4), 1, 0), std::invalid_argument);
}

}  // namespace

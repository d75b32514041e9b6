/*
 * Measures the building blocks of the synthesiser by running them and comparing numbers.
 * Oscillators and filters run for one second of samples, so counts of cycles read directly as
 * hertz and sums turn into averages. Envelope, mix and normalising are checked on small inputs
 * whose results can be worked out by hand.
 */
#include "content/sound/Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace content::sound {
namespace {

/// Upward zero crossings in one second of `wave` at `hz`: its frequency.
int Crossings(Wave wave, float hz) {
    Oscillator osc(wave, 0.3f);
    int crossings = 0;
    // The first sample only seeds the comparison, which is why the loop starts at 1.
    float last = osc.Next(hz);
    for (int i = 1; i < kSampleRate; ++i) {
        const float s = osc.Next(hz);
        // Counts only the way up, so each cycle adds one; counting both directions would double
        // the frequency.
        if (last < 0 && s >= 0) ++crossings;
        last = s;
    }
    return crossings;
}

// The pulse is high for 0.3 of a cycle and low for 0.7, and 0.3 * 1.4 = 0.7 * 0.6, so its mean is
// zero. The peak may exceed the nominal top by 5 percent, which for the pulse is 1.47.
TEST(Oscillator, SoundsAtItsFrequencyWithinRange) {
    // A pulse of width 0.3, kept free of offset, swings from -0.6 to 1.4.
    const std::pair<Wave, float> cases[] = {
        {Wave::Sine, 1.0f}, {Wave::Triangle, 1.0f}, {Wave::Saw, 1.0f}, {Wave::Square, 1.4f}};
    for (auto [wave, top] : cases) {
        for (float hz : {55.0f, 440.0f, 3520.0f}) {
            EXPECT_NEAR(Crossings(wave, hz), hz, 1.5f) << static_cast<int>(wave) << " at " << hz;
            Oscillator osc(wave, 0.3f);
            float peak = 0, sum = 0;
            for (int i = 0; i < kSampleRate; ++i) {
                const float s = osc.Next(hz);
                peak = std::max(peak, std::abs(s));
                sum += s;
            }
            EXPECT_LT(peak, top * 1.05f) << static_cast<int>(wave) << " at " << hz;
            EXPECT_NEAR(sum / kSampleRate, 0.0f, 0.01f)
                << "offset of " << static_cast<int>(wave) << " at " << hz;
        }
    }
}

TEST(Adsr, RisesHoldsAndFalls) {
    const Adsr env{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
    // Pairs of time and level for a note held for 1 s. At 0.2 s half the decay from 1 to 0.5 is
    // done, giving 0.75; at 1.2 s half the release from 0.5 is done, giving 0.25.
    const std::pair<float, float> cases[] = {{-0.1f, 0.0f}, {0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f},
                                             {0.2f, 0.75f}, {0.5f, 0.5f}, {1.0f, 0.5f},  {1.2f, 0.25f},
                                             {1.4f, 0.0f},  {9.0f, 0.0f}};
    for (auto [t, level] : cases) EXPECT_NEAR(env.At(t, 1.0f), level, 1e-4f) << t;
    // Let go during the attack, it falls from where it got to.
    const Adsr quick{.attack = 0.1f, .release = 0.1f};
    // Released at 0.05 s, halfway up, the level is 0.5. At 0.1 s half of the release has passed,
    // which leaves 0.25.
    EXPECT_NEAR(quick.At(0.1f, 0.05f), 0.25f, 1e-4f);
}

/// RMS of a sine at `hz` after the filter's low or high output at 1 kHz.
float Through(float hz, bool low) {
    Filter filter(1000, 0.7f);
    Oscillator sine(Wave::Sine);
    double power = 0;
    for (int i = 0; i < kSampleRate; ++i) {
        const Filter::Out out = filter.Next(sine.Next(hz));
        const float y = low ? out.low : out.high;
        // Skips the first half second, so the filter's settling does not count.
        if (i >= kSampleRate / 2) power += static_cast<double>(y) * y;
    }
    // A full-scale sine has an RMS of 1/√2. Multiplying by √2 turns the result into a gain, where
    // 1 means passed unchanged.
    return static_cast<float>(std::sqrt(power / (kSampleRate / 2)) * std::sqrt(2.0));
}

TEST(Filter, PassesItsSideOfTheCorner) {
    EXPECT_NEAR(Through(100, true), 1.0f, 0.05f);
    EXPECT_LT(Through(8000, true), 0.03f);
    EXPECT_NEAR(Through(8000, false), 1.0f, 0.05f);
    EXPECT_LT(Through(100, false), 0.03f);
}

// In a loop of 4, position 5 wraps to 1 and -1 wraps to 3. Without looping both fall outside and
// are dropped, and only position 2 lands in either mix.
TEST(Mix, WrapsWhenLoopingAndDropsOtherwise) {
    Mix loop(4, true), once(4, false);
    for (Mix* mix : {&loop, &once}) {
        mix->Add(5, 1.0f);
        mix->Add(-1, 2.0f);
        mix->Add(2, 3.0f);
    }
    EXPECT_EQ(loop.Samples(), (std::vector<float>{0, 1, 3, 2}));
    EXPECT_EQ(once.Samples(), (std::vector<float>{0, 0, 3, 0}));
}

TEST(Normalise, SetsThePeak) {
    std::vector<float> s = {0.1f, -2.0f, 0.5f};
    // The peak counts by magnitude, so -2 sets the factor 0.8 / 2 = 0.4 and 0.1 becomes 0.04.
    Normalise(s, 0.8f);
    EXPECT_FLOAT_EQ(Peak(s), 0.8f);
    EXPECT_FLOAT_EQ(s[0], 0.04f);
    std::vector<float> silent(3, 0.0f);
    Normalise(silent, 0.8f);  // Nothing to scale, and no division by zero.
    EXPECT_EQ(silent, std::vector<float>(3, 0.0f));
}

}  // namespace
}  // namespace content::sound

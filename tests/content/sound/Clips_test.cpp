// Every clip of the catalogue, rendered once for the whole suite and checked by measurement.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/sound/SoundBank.h"
#include "content/sound/Synth.h"

namespace content::sound {
namespace {

/// The catalogue rendered once; the renders are slow in debug builds.
const std::vector<float>& Rendered(std::string_view name) {
    static std::map<std::string, std::vector<float>, std::less<>> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(std::string(name), RenderClip(name)).first;
    return it->second;
}

/// |s[i+1] - s[i]| for every step, the seam from the last sample to the first not counted.
std::vector<float> Steps(const std::vector<float>& s) {
    std::vector<float> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    return steps;
}

/// The step at the seam of a loop is no bigger than the 99th percentile of its other steps: a
/// listener hears a jump that stands out, not one that the clip makes all the time.
bool JoinsSmoothly(const std::vector<float>& s) {
    std::vector<float> steps = Steps(s);
    const size_t k = steps.size() * 99 / 100;
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end());
    return std::abs(s.front() - s.back()) <= steps[k];
}

TEST(SoundClips, HaveTheirLengths) {
    const std::pair<std::string_view, double> cases[] = {
        {"engine", 1.0}, {"squeal", 0.9}, {"beep", 0.18}, {"beep-go", 0.6},
        {"click", 0.03}, {"crowd", 6.0},  {"win", 2.4},   {"lose", 2.6},
    };
    for (auto [name, seconds] : cases) {
        EXPECT_NEAR(static_cast<double>(Rendered(name).size()) / kSampleRate, seconds, 1.0 / kSampleRate)
            << name;
    }
    for (const ClipInfo& clip : Catalogue()) {
        if (!clip.music) continue;
        const double seconds = static_cast<double>(Rendered(clip.name).size()) / kSampleRate;
        EXPECT_GE(seconds, 20.0) << clip.name;
        EXPECT_LE(seconds, 40.0) << clip.name;
    }
}

TEST(SoundClips, AreHeardAndNeverClip) {
    for (const ClipInfo& clip : Catalogue()) {
        const std::vector<float>& samples = Rendered(clip.name);
        const engine::AudioClipPtr built =
            engine::AudioClip::FromSamples(std::span<const float>(samples), 1, kSampleRate);
        int peak = 0;
        double power = 0;
        for (int16_t s : built->Samples()) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            power += static_cast<double>(s) * s;
        }
        const double rms = std::sqrt(power / static_cast<double>(built->Samples().size())) / 32767.0;
        EXPECT_LE(peak, 0.9 * 32767) << clip.name << " reaches full scale";
        EXPECT_GE(peak, 0.5 * 32767) << clip.name << " is too quiet";
        EXPECT_GT(rms, 0.02) << clip.name << " is nearly silent";
        EXPECT_TRUE(std::ranges::none_of(samples, [](float s) { return std::isnan(s); })) << clip.name;
    }
}

TEST(SoundClips, LoopsJoinWithoutAClick) {
    for (const ClipInfo& clip : Catalogue()) {
        if (clip.loop) {
            EXPECT_TRUE(JoinsSmoothly(Rendered(clip.name))) << clip.name;
        }
    }
}

TEST(SoundClips, SeamCheckFindsAClick) {
    // 1000.5 cycles of a sine in one second ends half a cycle out: the seam jumps.
    std::vector<float> broken(kSampleRate);
    for (size_t i = 0; i < broken.size(); ++i)
        broken[i] = std::sin(2.0f * 3.14159265f * 1000.5f * i / kSampleRate + 1.0f);
    EXPECT_FALSE(JoinsSmoothly(broken));
    // 1000 whole cycles do not.
    for (size_t i = 0; i < broken.size(); ++i)
        broken[i] = std::sin(2.0f * 3.14159265f * 1000.0f * i / kSampleRate + 1.0f);
    EXPECT_TRUE(JoinsSmoothly(broken));
}

/// Power of `s` through a filter's low or high output at `hz`, in dB below the whole clip's power.
double BandDb(const std::vector<float>& s, float hz, bool low) {
    Filter filter(hz, 0.7f);
    double band = 0, all = 0;
    for (float x : s) {
        const Filter::Out out = filter.Next(x);
        const float y = low ? out.low : out.high;
        band += static_cast<double>(y) * y;
        all += static_cast<double>(x) * x;
    }
    return 10.0 * std::log10(band / all);
}

TEST(SoundClips, MusicHasBassAndCymbals) {
    // A tune missing its bass and kick loses the bottom; one missing its hats loses the top.
    for (const ClipInfo& clip : Catalogue()) {
        if (!clip.music) continue;
        const std::vector<float>& s = Rendered(clip.name);
        EXPECT_GT(BandDb(s, 150, true), -15.0) << clip.name;
        EXPECT_GT(BandDb(s, 6000, false), -35.0) << clip.name;
    }
}

TEST(SoundClips, AreTheSameEachTime) {
    for (const ClipInfo& clip : Catalogue())
        EXPECT_EQ(RenderClip(clip.name), Rendered(clip.name)) << clip.name;
}

}  // namespace
}  // namespace content::sound

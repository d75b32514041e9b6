#include "content/KitSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace content {
namespace {

constexpr int kRate = 44100;
constexpr float kPeak = 0.5f;  ///< Loudest sample: well clear of clipping, even mixed with music.

/// A fixed noise source, so the click is the same sample for sample on every run.
class Noise {
public:
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }

private:
    uint32_t state_ = 0x2545f491u;
};

std::vector<float> SynthesiseClick() {
    const int frames = kRate * 40 / 1000;
    std::vector<float> out(static_cast<size_t>(frames));
    Noise noise;
    float lowPassed = 0;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / kRate;
        // A 0.4 ms attack keeps the first sample from popping.
        const float attack = std::min(1.0f, t / 0.0004f);
        const float tick = std::sin(2 * engine::kPi * 3100 * t) * std::exp(-t / 0.0035f);
        const float knock = std::sin(2 * engine::kPi * 520 * t) * std::exp(-t / 0.009f);
        lowPassed += (noise.Next() - lowPassed) * 0.35f;
        const float grain = lowPassed * std::exp(-t / 0.002f);
        out[static_cast<size_t>(i)] = attack * (0.55f * tick + 0.6f * knock + 0.35f * grain);
    }
    // The tail fades to silence over the last 5 ms, so the clip ends without a step.
    const int fade = kRate * 5 / 1000;
    for (int i = 0; i < fade; ++i) out[static_cast<size_t>(frames - 1 - i)] *= static_cast<float>(i) / fade;
    float loudest = 0;
    for (float s : out) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0) {
        for (float& s : out) s *= kPeak / loudest;
    }
    return out;
}

}  // namespace

engine::AudioClipPtr ClickSound() {
    static const engine::AudioClipPtr clip =
        engine::AudioClip::FromSamples(SynthesiseClick(), 1, kRate, "click");
    return clip;
}

}  // namespace content

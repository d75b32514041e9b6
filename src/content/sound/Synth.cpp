/*
 * Computes pitches, envelope levels, noise and filtered samples, and sums and scales finished
 * buffers. NoteHz, Adsr and Decay depend on their arguments alone. Noise and Filter carry state
 * between calls, so the order of calls shapes their output.
 */
#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

float NoteHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

float Noise::Next() {
    // xorshift32: fast, and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Adsr::At(float t, float held) const {
    if (t < 0) return 0;
    auto holding = [&](float u) {
        if (u < attack) return u / attack;
        u -= attack;
        if (u < decay) return 1.0f - (1.0f - sustain) * (u / decay);
        return sustain;
    };
    if (t < held) return holding(t);
    const float u = t - held;
    if (u >= release) return 0;
    // The release starts from the level reached, not from sustain, so a short note does not jump.
    // With attack 0.005, release 0.05 and held 0.0025, the level at t = 0.0275 is 0.5 * 0.5 =
    // 0.25.
    return holding(held) * (1.0f - u / release);
}

float Decay(float t, float seconds) {
    return t < 0 ? 0.0f : std::exp(-6.9f * t / seconds);
}

void Filter::Tune(float hz, float q) {
    // The tangent below grows without bound towards half the sample rate; the cap is 19845 Hz.
    hz = std::clamp(hz, 10.0f, 0.45f * kSampleRate);
    g_ = static_cast<float>(std::tan(kPi * hz / kSampleRate));
    k_ = 1.0f / std::max(q, 0.1f);
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

Filter::Out Filter::Next(float in) {
    const float v3 = in - s2_;
    const float v1 = a1_ * s1_ + a2_ * v3;
    const float v2 = s2_ + a2_ * s1_ + a3_ * v3;
    s1_ = 2.0f * v1 - s1_;
    s2_ = 2.0f * v2 - s2_;
    return {v2, v1, in - k_ * v1 - v2};
}

void Mix::Add(const Mix& other, float gain) {
    const size_t n = std::min(samples_.size(), other.samples_.size());
    for (size_t i = 0; i < n; ++i) samples_[i] += gain * other.samples_[i];
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

void Normalise(std::vector<float>& samples, float peak) {
    const float now = Peak(samples);
    // Silent or empty input has no peak to divide by and stays unchanged.
    if (now <= 0) return;
    const float gain = peak / now;
    for (float& s : samples) s *= gain;
}

}  // namespace content::sound

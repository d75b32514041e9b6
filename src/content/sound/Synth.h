#pragma once
// Building blocks of the game's synthesised sound: noise, oscillators, envelopes, filters and a mix
// buffer. Everything is mono float at kSampleRate. A looping mix buffer wraps, so whatever rings past
// the end of a loop sounds again at its start and the loop joins without a click.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace content::sound {

inline constexpr int kSampleRate = 44100;  ///< Hz, of every clip.
inline constexpr double kPi = 3.14159265358979323846;

/// Hz of a MIDI note number (69 is A4 at 440 Hz); fractions bend between notes.
float NoteHz(float note);

/// White noise from a fixed seed, so each clip comes out the same every time.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    /// -1 to 1.
    float Next();

private:
    uint32_t state_;
};

enum class Wave { Sine, Triangle, Saw, Square };

/// One oscillator with band-limited edges (polyBLEP), so high notes do not alias into hiss.
class Oscillator {
public:
    explicit Oscillator(Wave wave, float pulseWidth = 0.5f, double phase = 0)
        : wave_(wave), width_(std::clamp(pulseWidth, 0.05f, 0.95f)), phase_(phase - std::floor(phase)) {}
    /// The next sample at `hz` (below half the sample rate), -1 to 1; a pulse of width w is kept
    /// free of offset, so it swings from -2w to 2 - 2w. Inline: the music calls this some hundred
    /// million times.
    float Next(float hz) {
        const double dt = static_cast<double>(hz) / kSampleRate;
        const double t = phase_;
        float out = 0;
        switch (wave_) {
            case Wave::Sine:
                out = std::sin(static_cast<float>(2.0 * kPi * t));
                break;
            case Wave::Triangle:
                out = static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
                break;
            case Wave::Saw:
                out = static_cast<float>(2.0 * t - 1.0) - Blep(t, dt);
                break;
            case Wave::Square: {
                double fall = t + 1.0 - width_;
                if (fall >= 1.0) fall -= 1.0;
                out = (t < width_ ? 1.0f : -1.0f) + Blep(t, dt) - Blep(fall, dt);
                out -= 2.0f * width_ - 1.0f;  // No offset whatever the width.
                break;
            }
        }
        phase_ += dt;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return out;
    }

private:
    /// Smooths the jump of a saw or square at phase 0 over one sample either side (polyBLEP).
    static float Blep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return static_cast<float>(t + t - t * t - 1.0);
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return static_cast<float>(t * t + t + t + 1.0);
        }
        return 0.0f;
    }

    Wave wave_;
    float width_;   ///< Square only: the high part of a cycle, 0.05 to 0.95.
    double phase_;  ///< Cycles, 0 to 1.
};

/// Attack, decay, sustain and release, in seconds; sustain is a level, 0 to 1.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.05f;

    /// The level, 0 to 1, `t` seconds after the start of a note held for `held` seconds.
    float At(float t, float held) const;
    /// Seconds until a note held `held` seconds falls silent.
    float Length(float held) const { return held + release; }
};

/// 1 falling to about 0.001 after `seconds`: the ring of a struck thing.
float Decay(float t, float seconds);

/// A state-variable filter (two poles, trapezoidal): low, band and high pass of one input at once.
class Filter {
public:
    struct Out {
        float low, band, high;
    };
    /// `hz` the corner or centre, `q` the resonance (0.5 gentle, 5 ringing).
    Filter(float hz, float q) { Tune(hz, q); }
    void Tune(float hz, float q);
    Out Next(float in);

private:
    float g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    float s1_ = 0, s2_ = 0;
};

/// A mix buffer of a fixed length. A looping one wraps what is added past its end to its start;
/// another drops it.
class Mix {
public:
    Mix(int64_t frames, bool loop) : samples_(static_cast<size_t>(frames)), loop_(loop) {}
    /// Adds `value` at frame `index`. Inline, as it is called for every sample of every note.
    void Add(int64_t index, float value) {
        const auto n = static_cast<int64_t>(samples_.size());
        if (index < 0 || index >= n) {
            if (!loop_) return;
            index %= n;
            if (index < 0) index += n;
        }
        samples_[static_cast<size_t>(index)] += value;
    }
    /// Adds another mix of the same length, times `gain`.
    void Add(const Mix& other, float gain);
    int64_t Frames() const { return static_cast<int64_t>(samples_.size()); }
    bool Loop() const { return loop_; }
    std::vector<float>& Samples() { return samples_; }
    const std::vector<float>& Samples() const { return samples_; }

private:
    std::vector<float> samples_;
    bool loop_;
};

/// The largest magnitude in `samples`.
float Peak(const std::vector<float>& samples);
/// Scales `samples` so their peak is `peak` (0 to 1): every clip stays below full scale.
void Normalise(std::vector<float>& samples, float peak);
/// Runs a filter over a loop as a ring: the first pass only settles the filter, the second writes,
/// so its state at the last sample carries on into the first and the seam stays smooth.
template <class Step>
void FilterRing(std::vector<float>& samples, Step&& step) {
    for (float s : samples) step(s);
    for (float& s : samples) s = step(s);
}

}  // namespace content::sound

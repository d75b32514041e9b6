/*
 * Every instrument computes its note from its own time zero and adds it to the caller's mix at
 * frame `at` + i, on top of what is already there. Oscillators, filters and noise are local to the
 * call, so nothing carries over between notes, and a repeated call with the same arguments adds
 * the same samples. Whether a tail past the end wraps is up to the Mix.
 */
#include "content/sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace content::sound {
namespace {

/// A seed for a hit's noise, the same for the same frame, different for the next.
uint32_t SeedAt(int64_t at) {
    // Only the low 32 bits are kept. The multiplier is odd, so two frames less than 2^32 apart
    // cannot get the same seed, and the XOR keeps frame 0 from giving a seed of zero.
    return static_cast<uint32_t>(at * 2654435761u) ^ 0x5bd1e995u;
}

}  // namespace

void Kick(Mix& mix, int64_t at, float gain) {
    const int64_t n = Frames(0.32);
    double phase = 0;
    for (int64_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float hz = 48.0f + 110.0f * std::exp(-t * 38.0f);
        // The pitch falls from 158 Hz towards 48 Hz, so phase is summed step by step; sin(2 pi hz
        // t) with a changing hz would bend the pitch wrongly.
        phase += hz / kSampleRate;
        // Starts at phase 0, so even a hit on the loop's first frame begins from silence.
        const float body = static_cast<float>(std::sin(2.0 * kPi * phase));
        const float click = t < 0.004f ? 0.3f * (1.0f - t / 0.004f) * std::sin(t * 2.0f * 3000.0f) : 0.0f;
        mix.Add(at + i, gain * (body * Decay(t, 0.3f) + click));
    }
}

void Snare(Mix& mix, int64_t at, float gain) {
    const int64_t n = Frames(0.22);
    Noise noise(SeedAt(at));
    Filter band(3200, 0.9f);
    Oscillator tone(Wave::Triangle);
    for (int64_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // Noise can start at any value, so a 1.5 ms ramp keeps the hit from beginning with a jump.
        const float attack = std::min(1.0f, t / 0.0015f);
        const float rattle = band.Next(noise.Next()).band * Decay(t, 0.2f);
        const float body = tone.Next(190.0f - 40.0f * t) * Decay(t, 0.08f);
        mix.Add(at + i, gain * attack * (1.4f * rattle + 0.55f * body));
    }
}

void HiHat(Mix& mix, int64_t at, float gain, bool open) {
    const float ring = open ? 0.28f : 0.05f;
    const int64_t n = Frames(ring);
    // The extra XOR gives the hat other noise than a snare on the same frame, which would
    // otherwise start from the same seed.
    Noise noise(SeedAt(at) ^ 0x1234567u);
    Filter high(7500, 0.7f);
    for (int64_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float attack = std::min(1.0f, t / 0.001f);
        mix.Add(at + i, gain * attack * high.Next(noise.Next()).high * Decay(t, ring));
    }
}

void Crash(Mix& mix, int64_t at, float gain) {
    const int64_t n = Frames(1.6);
    Noise noise(SeedAt(at) ^ 0xabcdefu);
    Filter high(4000, 0.6f);
    for (int64_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float attack = std::min(1.0f, t / 0.002f);
        mix.Add(at + i, gain * attack * high.Next(noise.Next()).high * Decay(t, 1.6f));
    }
}

void Bass(Mix& mix, int64_t at, float note, float held, float gain) {
    const Adsr env{0.003f, 0.12f, 0.6f, 0.04f};
    const int64_t n = Frames(env.Length(held));
    const float hz = NoteHz(note);
    Oscillator saw(Wave::Saw);
    Oscillator sub(Wave::Square, 0.5f);
    Filter low(900, 1.4f);
    for (int64_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // The corner closes from 1920 Hz towards 220 Hz, about 1064 Hz at 50 ms. It moves slowly
        // enough to be set every 16th frame, starting with the first.
        if (i % 16 == 0) low.Tune(220.0f + 1700.0f * std::exp(-t * 14.0f), 1.4f);
        const float raw = 0.6f * saw.Next(hz) + 0.5f * sub.Next(hz * 0.5f);
        mix.Add(at + i, gain * env.At(t, held) * low.Next(raw).low);
    }
}

void Chord(Mix& mix, int64_t at, std::span<const float> notes, float held, float gain) {
    const Adsr env{0.006f, 0.25f, 0.55f, 0.12f};
    const int64_t n = Frames(env.Length(held));
    constexpr float kDetune[2] = {-0.09f, 0.09f};  // Semitones: two saws a note, beating slowly.
    // Shared among all the saws: three notes make six, each at a sixth of the gain. `notes` must
    // not be empty, as its size is the divisor.
    const float voiceGain = gain / static_cast<float>(notes.size() * 2);
    Filter low(2600, 0.8f);
    std::vector<float> voice(static_cast<size_t>(n));
    for (size_t v = 0; v < notes.size(); ++v) {
        for (float detune : kDetune) {
            // The two saws of a note start half a cycle apart so that their jumps do not coincide
            // at the attack. Being 0.18 semitones apart, they beat at about 4.6 Hz on a 440 Hz
            // note.
            Oscillator saw(Wave::Saw, 0.5f, 0.37 * static_cast<double>(v) + (detune > 0 ? 0.5 : 0.0));
            const float hz = NoteHz(notes[v] + detune);
            for (int64_t i = 0; i < n; ++i) voice[static_cast<size_t>(i)] += saw.Next(hz);
        }
    }
    // The voices are already summed, so one filter and one envelope serve the whole chord.
    for (int64_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        mix.Add(at + i, voiceGain * env.At(t, held) * low.Next(voice[static_cast<size_t>(i)]).low);
    }
}

void Lead(Mix& mix, int64_t at, float note, float held, float gain, const LeadTone& tone) {
    const Adsr env{0.004f, 0.08f, 0.75f, 0.06f};
    const int64_t n = Frames(env.Length(held));
    Oscillator pulse(Wave::Square, tone.pulseWidth);
    Oscillator octave(Wave::Triangle);
    Filter low(tone.brightness, 0.9f);
    for (int64_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // No vibrato for 0.12 s, full depth from 0.27 s, so short notes stay straight.
        const float settle = std::clamp((t - 0.12f) / 0.15f, 0.0f, 1.0f);
        const float vibrato =
            settle * tone.vibratoCents / 100.0f * std::sin(2.0f * static_cast<float>(kPi) * 5.5f * t);
        // In semitones: with a glide of 0.1 s, t = 0.025 s gives -0.75. The test for a positive
        // glide also avoids dividing by zero.
        const float slide = tone.glide > 0 && t < tone.glide ? -(1.0f - t / tone.glide) : 0.0f;
        const float hz = NoteHz(note + vibrato + slide);
        const float raw = 0.8f * pulse.Next(hz) + 0.3f * octave.Next(hz * 2.0f);
        mix.Add(at + i, gain * env.At(t, held) * low.Next(raw).low);
    }
}

void Bell(Mix& mix, int64_t at, float note, float seconds, float gain) {
    struct Partial {
        float ratio, level, ring;  ///< Of the note's frequency, of the loudest, of `seconds`.
    };
    constexpr Partial kPartials[] = {
        {1.0f, 1.0f, 1.0f}, {2.0f, 0.5f, 0.6f}, {3.01f, 0.25f, 0.4f}, {4.2f, 0.15f, 0.25f}};
    const int64_t n = Frames(seconds);
    const float hz = NoteHz(note);
    for (const Partial& p : kPartials) {
        // A phasor turned by a fixed step each sample: a pure sine without a sin() a sample.
        const double step = 2.0 * kPi * hz * p.ratio / kSampleRate;
        const double c = std::cos(step), s = std::sin(step);
        double x = 1, y = 0;
        // Decay's curve, as a factor a sample.
        const float fall = std::exp(-6.9f / (seconds * p.ring * kSampleRate));
        // 1.9 is the sum of the four levels, so the partials together cannot exceed `gain`; it
        // must change with the table.
        float level = gain * p.level / 1.9f;
        for (int64_t i = 0; i < n; ++i) {
            const float attack = std::min(1.0f, static_cast<float>(i) / (0.002f * kSampleRate));
            mix.Add(at + i, attack * level * static_cast<float>(y));
            level *= fall;
            // Held apart because the next line still needs the old x.
            const double turned = x * c - y * s;
            y = x * s + y * c;
            x = turned;
        }
    }
}

}  // namespace content::sound

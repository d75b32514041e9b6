/*
 * Each sound is rendered whole into a float buffer. A function sizes a Mix, adds samples frame by
 * frame or calls the instruments at chosen frames, then has the result scaled to the wanted peak
 * and handed over. The motor and the crowd use a wrapping Mix because they loop; the others are
 * one-shots timed to finish inside their buffer. Noise seeds are constants, and the order of draws
 * from a generator decides what each part receives.
 */
#include "content/sound/Effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/sound/Instruments.h"

namespace content::sound {
namespace {

constexpr float kTwoPi = static_cast<float>(2.0 * kPi);

// Must come last: the buffer is moved out of the mix, since returning the reference from Samples()
// plainly would copy it.
std::vector<float> Finish(Mix& mix, float peak) {
    Normalise(mix.Samples(), peak);
    return std::move(mix.Samples());
}

/// sin(2 pi hz t) for whole-number `hz`, exact at any frame, so a one-second loop repeats to the sample.
float WholeSine(int hz, int64_t frame, float phase = 0) {
    // The remainder is taken in integers, before the float conversion. At 1980 Hz the product
    // passes 2^24 after frame 8473, where a float no longer holds every whole number; the
    // remainder stays below one second's frames.
    const int64_t cycle = (static_cast<int64_t>(hz) * frame) % kSampleRate;
    return std::sin(kTwoPi * static_cast<float>(cycle) / kSampleRate + phase);
}

}  // namespace

std::vector<float> RenderMotor(float peak) {
    // A small can motor at speed: its rotation, the buzz of the commutator (segments times
    // rotation) and brush hiss that pulses with each turn.
    constexpr int kRotation = 110;  // Hz at pitch 1.
    struct Partial {
        int harmonic;
        float level;
    };
    constexpr Partial kPartials[] = {{1, 0.55f}, {2, 0.35f}, {3, 0.5f},   {4, 0.12f},  {5, 0.22f}, {6, 0.3f},
                                     {7, 0.1f},  {9, 0.12f}, {12, 0.18f}, {15, 0.06f}, {18, 0.08f}};
    Mix mix(kSampleRate, true);
    Noise noise(0x51071u);
    std::vector<float> hiss(static_cast<size_t>(kSampleRate));
    for (float& h : hiss) h = noise.Next();
    Filter band(4200, 1.2f);
    // Filtered as a full second before mixing: a filter starting from rest in the loop below would
    // leave a seam where the end meets the start.
    FilterRing(hiss, [&](float s) { return band.Next(s).band; });
    for (int64_t i = 0; i < mix.Frames(); ++i) {
        float s = 0;
        // A phase proportional to the harmonic only shifts the whole wave in time, so its shape is
        // unchanged; frame 0 just no longer falls where all the sines are zero.
        for (const auto& p : kPartials)
            s += p.level * WholeSine(kRotation * p.harmonic, i, 0.7f * p.harmonic);
        // A slight flutter (7 Hz) of the supply through the rails.
        s *= 1.0f + 0.08f * WholeSine(7, i);
        // Swings between 0 and 1 at 330 Hz, three times a rotation, so the hiss dies away fully
        // between pulses.
        const float turn = 0.5f + 0.5f * WholeSine(kRotation * 3, i);
        s += 0.9f * turn * hiss[static_cast<size_t>(i)];
        mix.Add(i, s);
    }
    return Finish(mix, peak);
}

std::vector<float> RenderSqueal(float peak) {
    const int64_t n = Frames(0.9);
    Mix mix(n, false);
    Noise noise(0x5ea1u);
    Filter wander(12, 0.7f);  // Slow random drift of the screech's pitch.
    Filter hiss(4500, 1.5f);
    Oscillator screech(Wave::Triangle);
    Oscillator overtone(Wave::Sine);
    // The 0.6 s hold used below plus this 0.3 s release fills the 0.9 s buffer, so changing one
    // means changing the others.
    const Adsr env{0.04f, 0.1f, 0.8f, 0.3f};
    for (int64_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        // A 12 Hz low-pass leaves very little of the noise, hence the factor of 60 to get a usable
        // swing.
        const float drift = wander.Next(noise.Next()).low * 60.0f;
        const float hz = 2050.0f + 160.0f * std::sin(kTwoPi * 9.0f * t) + 900.0f * drift - 250.0f * t;
        const float tone = 0.7f * screech.Next(hz) + 0.25f * overtone.Next(hz * 2.01f);
        const float rough = hiss.Next(noise.Next()).band;
        mix.Add(i, env.At(t, 0.6f) * (tone * (0.8f + 0.2f * std::sin(kTwoPi * 31.0f * t)) + 0.9f * rough));
    }
    return Finish(mix, peak);
}

std::vector<float> RenderBeep(bool go, float peak) {
    const float seconds = go ? 0.6f : 0.18f;
    const float hz = go ? 1760.0f : 880.0f;
    Mix mix(Frames(seconds), false);
    Oscillator square(Wave::Square, 0.5f);
    Oscillator sine(Wave::Sine);
    Filter soften(3500, 0.7f);
    const Adsr env{0.003f, 0.05f, 0.8f, go ? 0.25f : 0.03f};
    // The hold is what the release leaves of the buffer: 0.6 - 0.25 = 0.35 s for go, 0.18 - 0.03 =
    // 0.15 s otherwise. The tone thus fades out instead of being cut.
    const float held = seconds - env.release;
    for (int64_t i = 0; i < mix.Frames(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float s = 0.45f * soften.Next(square.Next(hz)).low + 0.6f * sine.Next(hz);
        mix.Add(i, env.At(t, held) * s);
    }
    return Finish(mix, peak);
}

std::vector<float> RenderClick(float peak) {
    Mix mix(Frames(0.03), false);
    Noise noise(0xc11cu);
    Filter high(5000, 0.7f);
    Oscillator tick(Wave::Sine);
    for (int64_t i = 0; i < mix.Frames(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float attack = std::min(1.0f, t / 0.0005f);
        // Slides from 1900 Hz to 1630 Hz over the 0.03 s, though the decay has brought it to about
        // a thousandth by 0.02 s.
        const float body = tick.Next(1900.0f - 9000.0f * t) * Decay(t, 0.02f);
        const float snap = high.Next(noise.Next()).high * Decay(t, 0.004f);
        mix.Add(i, attack * (body + 0.5f * snap));
    }
    return Finish(mix, peak);
}

std::vector<float> RenderCrowd(float peak) {
    constexpr int kSeconds = 6;
    const int64_t n = int64_t{kSeconds} * kSampleRate;
    Mix mix(n, true);
    Noise noise(0xc40d0u);

    // The murmur: noise through two vowel-like bands, swelling with slow waves that each fit the
    // loop a whole number of times.
    std::vector<float> murmur(static_cast<size_t>(n));
    for (float& m : murmur) m = noise.Next();
    Filter low(480, 1.2f), high(1400, 1.6f);
    FilterRing(murmur, [&](float s) { return low.Next(s).band + 0.6f * high.Next(s).band; });
    for (int64_t i = 0; i < n; ++i) {
        const float u = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        // Multiples 1 and 3 of u complete whole cycles in the loop; a fraction would make the
        // level jump at the join. The swell stays between 0.5 and 1.
        const float swell = 0.75f + 0.15f * std::sin(u * 1.0f) + 0.1f * std::sin(u * 3.0f + 1.0f);
        mix.Add(i, swell * murmur[static_cast<size_t>(i)]);
    }

    // Shouts: short voiced calls through a vowel band, rising in pitch, placed round the ring.
    for (int k = 0; k < 18; ++k) {
        // Each 0.5 + 0.5 * Next() maps a draw from -1..1 to 0..1, giving a start frame, then 0.35
        // to 0.6 s, 210 to 330 Hz and a vowel at 700 to 1200 Hz.
        const auto at = static_cast<int64_t>((0.5f + 0.5f * noise.Next()) * static_cast<float>(n));
        const float seconds = 0.35f + 0.25f * (0.5f + 0.5f * noise.Next());
        const float hz = 210.0f + 120.0f * (0.5f + 0.5f * noise.Next());
        const float vowel = 700.0f + 500.0f * (0.5f + 0.5f * noise.Next());
        Oscillator voice(Wave::Saw);
        Filter mouth(vowel, 2.5f);
        const Adsr env{0.05f, 0.1f, 0.7f, 0.15f};
        for (int64_t i = 0; i < Frames(env.Length(seconds)); ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            const float rise = 1.0f + 0.25f * std::min(1.0f, t / seconds);
            // A shout starting near the end runs past n and relies on the mix wrapping it to the
            // start.
            mix.Add(at + i, 0.5f * env.At(t, seconds) * mouth.Next(voice.Next(hz * rise)).band);
        }
    }

    // Claps: bursts of band-passed noise, scattered.
    for (int k = 0; k < 70; ++k) {
        const auto at = static_cast<int64_t>((0.5f + 0.5f * noise.Next()) * static_cast<float>(n));
        Filter clap(1200.0f + 600.0f * noise.Next(), 1.0f);
        for (int64_t i = 0; i < Frames(0.03); ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            const float attack = std::min(1.0f, t / 0.0008f);
            mix.Add(at + i, 0.9f * attack * clap.Next(noise.Next()).band * Decay(t, 0.025f));
        }
    }
    return Finish(mix, peak);
}

std::vector<float> RenderWin(float peak) {
    Mix mix(Frames(2.4), false);
    const LeadTone bright{.pulseWidth = 0.25f, .vibratoCents = 25, .brightness = 6000};
    constexpr std::array<float, 4> kRun = {72, 76, 79, 84};
    for (size_t k = 0; k < kRun.size(); ++k) {
        const int64_t at = Frames(0.11 * static_cast<double>(k));
        Lead(mix, at, kRun[k], 0.1f, 0.5f, bright);
        Bell(mix, at, kRun[k] + 12, 0.5f, 0.2f);
    }
    // The longest tail from here is the bells', ending at 0.48 + 1.8 = 2.28 s, inside the 2.4 s
    // buffer, which does not wrap.
    const int64_t top = Frames(0.48);
    Lead(mix, top, 88, 1.3f, 0.5f, bright);
    constexpr std::array<float, 4> kChord = {60, 64, 67, 72};
    Chord(mix, top, kChord, 1.4f, 0.7f);
    for (float note : kChord) Bell(mix, top, note + 24, 1.8f, 0.12f);
    Bass(mix, top, 36, 1.2f, 0.6f);
    Kick(mix, top, 0.8f);
    Crash(mix, top, 0.25f);
    return Finish(mix, peak);
}

std::vector<float> RenderLose(float peak) {
    // A muted horn's "wah" on each note of a falling phrase; the last sags a semitone.
    struct Note {
        float start, held, note;
    };
    constexpr Note kNotes[] = {{0.0f, 0.32f, 67}, {0.4f, 0.32f, 66}, {0.8f, 0.32f, 65}, {1.2f, 1.1f, 64}};
    Mix mix(Frames(2.6), false);
    for (const Note& nt : kNotes) {
        // Compares addresses, so the loop must take nt by reference, and the index must follow the
        // table if notes are added.
        const bool last = &nt == &kNotes[3];
        const Adsr env{0.03f, 0.1f, 0.8f, 0.2f};
        Oscillator horn(Wave::Saw);
        Oscillator body(Wave::Square, 0.5f);
        Filter mute(600, 2.0f);
        const int64_t at = Frames(nt.start);
        for (int64_t i = 0; i < Frames(env.Length(nt.held)); ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            // Zero for the first 0.3 s, then down to -1 semitone by 0.9 s: at t = 0.6 s it is
            // -0.5, halfway from note 64 to 63.
            const float sag = last ? -std::min(1.0f, std::max(0.0f, t - 0.3f) / 0.6f) : 0.0f;
            const float wobble = last ? 0.3f * std::sin(kTwoPi * 6.0f * t) * std::min(1.0f, t) : 0.0f;
            const float hz = NoteHz(nt.note + sag + wobble);
            // The mute opens and closes once a note: "wah".
            const float open =
                std::sin(static_cast<float>(kPi) * std::min(1.0f, t / std::min(nt.held, 0.5f)));
            // Retuning every 16th frame is enough for so slow a sweep. Frame 0 counts, so the
            // initial 600 Hz is replaced before the first sample. On the long last note the mute
            // has closed again to 350 Hz by 0.5 s and stays there.
            if (i % 16 == 0) mute.Tune(350.0f + 1500.0f * open, 2.0f);
            const float s = mute.Next(0.7f * horn.Next(hz) + 0.3f * body.Next(hz * 0.5f)).low;
            mix.Add(at + i, env.At(t, nt.held) * s);
        }
    }
    Bass(mix, Frames(1.2), 40, 1.0f, 0.5f);
    return Finish(mix, peak);
}

}  // namespace content::sound

#pragma once
// The band: drums, bass, chords and lead, each a note written into a mix at a frame. Notes are MIDI
// numbers, times seconds, gains linear (1 is a full-scale voice before mixing).

#include <cstdint>
#include <span>

#include "content/sound/Synth.h"

namespace content::sound {

/// A sine dropping from a thump to a low boom.
void Kick(Mix& mix, int64_t at, float gain);
/// A short tone under a burst of band-passed noise.
void Snare(Mix& mix, int64_t at, float gain);
/// High-passed noise; an open hat rings longer.
void HiHat(Mix& mix, int64_t at, float gain, bool open);
/// A wash of noise for the top of a phrase.
void Crash(Mix& mix, int64_t at, float gain);

/// A plucky saw-and-square bass whose filter closes as it sounds.
void Bass(Mix& mix, int64_t at, float note, float held, float gain);
/// A chord of detuned saws through a low-pass: short it is a stab, long a pad.
void Chord(Mix& mix, int64_t at, std::span<const float> notes, float held, float gain);

/// The tune's voice: a pulse with a little vibrato once the note has settled.
struct LeadTone {
    float pulseWidth = 0.3f;  ///< 0.05 to 0.95; 0.5 is hollow, lower is brighter.
    float vibratoCents = 18;  ///< Depth of the vibrato.
    float brightness = 4500;  ///< Hz, the low-pass corner.
    float glide = 0.0f;       ///< Seconds to slide up from a semitone below.
};
void Lead(Mix& mix, int64_t at, float note, float held, float gain, const LeadTone& tone);

/// A bell for jingles: a sine and its inharmonic partials, ringing for `seconds`.
void Bell(Mix& mix, int64_t at, float note, float seconds, float gain);

/// Frames in `seconds`.
inline int64_t Frames(double seconds) {
    return static_cast<int64_t>(seconds * kSampleRate + 0.5);
}

}  // namespace content::sound

#pragma once
// A music loop written as note tables: a key, a chord for each bar, and patterns of sixteenth steps
// for bass, chords and drums, with the tune in eighths. RenderSong plays it through the band.

#include <span>
#include <string_view>
#include <vector>

#include "content/sound/Instruments.h"

namespace content::sound {

struct Song {
    std::string_view name;
    float bpm = 120;     ///< Quarter notes a minute.
    int key = 60;        ///< MIDI note of the tonic; chords sound around it, the bass two octaves down.
    bool minor = false;  ///< Natural minor instead of major.
    int bars = 16;       ///< Length of the loop; tables shorter than this repeat.
    int leadShift = 12;  ///< Semitones from the key to the tune's tonic.
    /// Scale degree of each bar's chord root, 0 the tonic, separated by spaces.
    std::string_view chords;
    /// Sixteenths of a bar: 'x' strikes the chord, '.' holds, '-' rests.
    std::string_view chordRhythm;
    /// Sixteenths of a bar: 'R' root, '3' third, '5' fifth, 'O' octave of the bar's chord; '.' holds, '-'
    /// rests.
    std::string_view bass;
    /// The tune in eighths: scale degrees from the tonic (7 the octave above, -1 the note below), '.' holds,
    /// '-' rests, '|' between bars reads as nothing. Played again over a harmony when it is shorter than the
    /// loop.
    std::string_view melody;
    /// Sixteenths of a bar, 'x' a hit ('o' an open hat).
    std::string_view kick, snare, hat;
    /// The snare on the last bar of every four, a fill into the next phrase.
    std::string_view fill = "....x.......x.xx";
    LeadTone lead;
};

/// The game's music, by name: menu, garage, intro, race1 to race4.
std::span<const Song> Songs();

/// Seconds of one loop of `song`.
double SongLength(const Song& song);
/// One loop of `song`, mono at kSampleRate, peaking at `peak`; its end joins its start.
std::vector<float> RenderSong(const Song& song, float peak);

}  // namespace content::sound

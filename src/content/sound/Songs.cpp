// The tables of the game's seven music loops. Bright and major for the screens and most races, a
// minor pair for the later, harder races.

#include "content/sound/Song.h"

namespace content::sound {
namespace {

// Each entry sets only what differs from the Song defaults, and designated initialisers must keep
// the order of the struct's fields. No entry sets bars, so a loop lasts 16 bars: the 8-bar tunes
// play twice, a table of four chords four times, one of eight twice. At 124 quarter notes a minute
// that is 64 * 60 / 124, about 31 seconds. A rhythm string has 16 characters; a tune bar has eight
// entries split by spaces, since degrees such as 10 take two digits. The two melody literals join
// into one string, so the '|' between them touches the next degree.
const Song kSongs[] = {
    {.name = "menu",
     .bpm = 124,
     .key = 60,
     .chords = "0 4 5 3 0 4 3 4",
     .chordRhythm = "x.....x.....x...",
     .bass = "R.R.O.R.R.R.O.5.",
     .melody = "4 . 2 4 7 . 4 . | 6 . 4 6 8 . 6 . | 7 . 5 . 9 . 7 . | 5 . 3 5 7 . - . |"
               "4 4 2 4 7 . 9 . | 8 . 6 . 4 . 1 . | 3 . 5 7 5 . 3 . | 4 . . 6 4 2 3 .",
     .kick = "x.......x.x.....",
     .snare = "....x.......x...",
     .hat = "x.x.x.x.x.x.x.xo",
     .lead = {.pulseWidth = 0.3f, .vibratoCents = 15, .brightness = 4200}},
    {.name = "garage",
     .bpm = 108,
     .key = 65,
     .leadShift = 0,
     .chords = "0 5 1 4",
     .chordRhythm = "x.......x.......",
     .bass = "R..R..5.O..O.5.3",
     .melody = "- 4 . 2 . 0 2 . | - 5 . 4 2 . 0 . | - 3 . 1 . 3 5 . | 4 . . . - 6 8 . |"
               "7 . 4 . 2 4 . . | 5 . 7 . 9 . 7 . | 8 . 5 . 3 . 1 . | 4 . . . . - - -",
     .kick = "x..x......x..x..",
     .snare = "....x.......x..x",
     .hat = "x.xxx.xxx.xxx.xo",
     .fill = "....x.......x.x.",
     .lead = {.pulseWidth = 0.5f, .vibratoCents = 22, .brightness = 2800}},
    {.name = "intro",
     .bpm = 132,
     .key = 62,
     .leadShift = 0,
     .chords = "0 0 3 3 5 5 4 4",
     .chordRhythm = "x...............",
     .bass = "R.R.R.R.R.R.R.R.",
     .melody = "0 . 4 . 7 . 4 . | 0 . 4 . 7 . 9 . | 3 . 5 . 7 . 5 . | 3 . 5 . 7 . 10 . |"
               "5 . 7 . 9 . 7 . | 9 . 11 . 12 . 11 . | 8 . 6 . 4 . 6 . | 8 . 11 . 8 . 6 .",
     .kick = "x...x...x...x...",
     .snare = "........x.......",
     .hat = "..x...x...x...x.",
     .fill = "x.x.x.x.xxxxxxxx",
     .lead = {.pulseWidth = 0.25f, .vibratoCents = 12, .brightness = 5000}},
    {.name = "race1",
     .bpm = 150,
     .key = 57,
     .chords = "0 4 5 3",
     .chordRhythm = "..x...x...x...x.",
     .bass = "R.ORR.ORR.ORR.5O",
     .melody = "0 2 4 7 4 2 4 7 | 8 6 4 6 8 . 6 . | 7 5 2 5 7 9 7 5 | 3 5 7 10 9 . 7 . |"
               "4 . 7 . 9 . 7 4 | 6 . 8 . 11 . 8 6 | 5 . 7 9 7 5 2 . | 3 . 5 . 7 . - .",
     .kick = "x...x...x...x...",
     .snare = "....x.......x...",
     .hat = "x.o.x.o.x.o.x.o.",
     .lead = {.pulseWidth = 0.25f, .vibratoCents = 18, .brightness = 5200}},
    {.name = "race2",
     .bpm = 160,
     .key = 57,
     .minor = true,
     .chords = "0 5 2 6",
     .chordRhythm = "x..x..x...x..x..",
     .bass = "R.RRR.RRR.RRO.5.",
     .melody = "4 . 4 2 4 . 7 . | 7 . 5 . 2 . 0 . | 2 . 4 6 9 . 6 . | 8 . 6 . 3 . 1 . |"
               "0 2 4 7 9 7 4 2 | 5 7 9 12 9 7 5 . | 6 . 4 . 2 4 6 . | 8 . . . 6 . - .",
     .kick = "x.x...x.x.x...x.",
     .snare = "....x.......x..x",
     .hat = "xxxxxxxxxxxxxxxx",
     .lead = {.pulseWidth = 0.35f, .vibratoCents = 20, .brightness = 4000, .glide = 0.03f}},
    {.name = "race3",
     .bpm = 140,
     .key = 62,
     .leadShift = 0,
     .chords = "0 3 4 3 5 3 4 4",
     .chordRhythm = "x.....x.x.....x.",
     .bass = "R..R..R.5..5..O.",
     .melody = "0 . 2 . 4 . 2 0 | 3 . 5 . 7 . 5 3 | 4 . 6 . 8 . 6 4 | 5 . 3 . 0 . - . |"
               "5 . 7 . 9 . 7 5 | 7 . 5 . 3 5 7 . | 8 . 6 . 4 6 8 . | 11 . . . 8 . - .",
     .kick = "x.....x...x.....",
     .snare = "....x.......x...",
     .hat = "x.x.x.x.x.x.x.x.",
     .lead = {.pulseWidth = 0.2f, .vibratoCents = 14, .brightness = 6000}},
    {.name = "race4",
     .bpm = 170,
     .key = 60,
     .minor = true,
     .leadShift = 0,
     .chords = "0 5 6 4",
     .chordRhythm = "..x...x...x.x.x.",
     .bass = "ROROROROROROR5O5",
     .melody = "7 . 4 . 7 . 9 7 | 9 . 7 . 5 . 7 . | 8 . 6 . 10 . 8 6 | 4 . 6 . 8 . 11 . |"
               "7 4 7 9 11 9 7 4 | 5 7 9 7 5 4 2 . | 6 8 10 8 6 8 10 . | 11 . . . 8 . 6 .",
     .kick = "x...x...x...x.x.",
     .snare = "....x..x....x...",
     .hat = "xoxoxoxoxoxoxoxo",
     .fill = "....x..x.xxxxxxx",
     .lead = {.pulseWidth = 0.3f, .vibratoCents = 16, .brightness = 5500, .glide = 0.02f}},
};

}  // namespace

// RenderClip picks a loop from here by comparing names, so a name must match its entry in the
// SoundBank catalogue. A catalogue name without a table renders to no samples, and a table without
// a catalogue entry cannot be reached through SoundBank, whose Start refuses names it does not
// find there. Order does not matter to that search, though of two equal names the first would win.
std::span<const Song> Songs() {
    // Converts the array to a view without copying it. The array has static storage and its string
    // views point at literals, so a caller may keep the span or the address of a Song.
    return kSongs;
}

}  // namespace content::sound

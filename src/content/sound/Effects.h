#pragma once
// The game's sound effects, each rendered as mono at kSampleRate and peaking at `peak` (0 to 1).

#include <vector>

namespace content::sound {

/// The motor's whine, a one-second loop: every partial is a whole number of hertz, so each completes
/// its cycles exactly and the end joins the start. The race raises its pitch with the car's speed.
std::vector<float> RenderMotor(float peak);
/// Tyres sliding, 0.9 s: a wavering screech over hiss.
std::vector<float> RenderSqueal(float peak);
/// A countdown beep, 0.18 s; `go` is the higher, longer one that starts the race (0.6 s).
std::vector<float> RenderBeep(bool go, float peak);
/// A short tick for buttons and toggles, 0.03 s.
std::vector<float> RenderClick(float peak);
/// The grandstand: a six-second loop of murmur, shouts and claps.
std::vector<float> RenderCrowd(float peak);
/// A rising fanfare on bells and lead, 2.4 s.
std::vector<float> RenderWin(float peak);
/// A falling, sagging phrase, 2.6 s.
std::vector<float> RenderLose(float peak);

}  // namespace content::sound

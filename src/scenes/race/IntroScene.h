#pragma once
// The attract mode "Intro_pc": a track in its setting, four cars on its grid, and a camera that flies a
// loop round it while looking at one of the cars, to the intro music.

class Intro;
namespace engine {
class SmoothLookAt;
}

namespace scenes {

struct RaceSet;

void BuildIntro();

/// Adds the intro's four cars to its set.
void AttachIntroCars(RaceSet& set, Intro& intro, engine::SmoothLookAt& look);

}  // namespace scenes

#pragma once
// The attract mode "Intro_pc": a track in its setting, four cars on its grid, and a camera that flies a
// loop round it while looking at one of the cars, to the intro music.

namespace scenes {

void BuildIntro();

}  // namespace scenes

#pragma once
// The newer main menu's scene, "Menu_Veyra_Mobile_New": where start-up ends and every race mode, the
// options, how to play and the credits are reached.

namespace scenes {

/// Builds the main-menu scene: its screen and panels, the behaviours of the menu, its browsers and the
/// options, the car's stage, the track preview and the music.
void BuildMainMenu();

}  // namespace scenes

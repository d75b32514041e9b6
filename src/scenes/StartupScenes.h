#pragma once
// The scenes of the start-up chain.

namespace scenes {

/// "MardekoIntro": the maker's splash, then the starting-database scene.
void BuildSplash();
/// "MardekoAutoSaveInfo": the auto-save notice, then the starting-database scene.
void BuildAutoSaveNotice();
/// "Loading_Veyra_Starting_Database_Mobile_New": opens the save store and loads the player's state.
void BuildStartingDatabase();

}  // namespace scenes

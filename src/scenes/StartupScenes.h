#pragma once
// The scenes of the start-up chain.

namespace scenes {

/// "MardekoIntro": the maker's splash, then the starting-database scene.
void BuildSplash();
/// "MardekoAutoSaveInfo": the auto-save notice, then the starting-database scene.
void BuildAutoSaveNotice();

}  // namespace scenes

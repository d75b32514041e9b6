#pragma once
// The table of scenes by name: each scene's builder, registered with the world.

namespace scenes {

/// The scene the game opens on.
inline constexpr const char* kFirstScene = "MardekoIntro";

/// Registers every scene of the game with engine::World.
void RegisterScenes();

}  // namespace scenes

#pragma once
// Starting the game: what both programs do before and after the host is up.

#include <optional>
#include <string>

#include "app/Settings.h"

namespace app {

/// Registers the scenes and applies the settings that need no window: the data folder, the seed,
/// the platform and the server. On failure returns one line naming the bad setting.
std::optional<std::string> PrepareGame(const Settings& settings);

/// Loads the first scene: the splash, or the scene the settings name, after loading the player's state
/// and setting the race's time scale. Call it once the host is up.
void StartGame(const Settings& settings);

}  // namespace app

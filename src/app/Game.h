#pragma once
// Starting the game: what both programs do before and after the host is up.

#include <filesystem>
#include <optional>
#include <string>

#include "app/Settings.h"

namespace app {

/// Registers the scenes and applies the settings that need no window: the data folder, the seed,
/// the platform and the server. On failure returns one line naming the bad setting.
std::optional<std::string> PrepareGame(const Settings& settings);

/// Loads the first scene: the splash, or the scene the settings name (as OpenScene). Call it once the host
/// is up.
void StartGame(const Settings& settings);

/// Loads the player's state when the start-up chain has not, sets the race's time scale and opens the
/// scene `name` at the end of the frame, as a scene reached from a race.
void OpenScene(const std::string& name);

/// Why no scene `name` can open: one line naming it and every scene there is; none when it can. The
/// scenes must be registered (PrepareGame does).
std::optional<std::string> UnknownScene(const std::string& name);

/// The working directory the process had before the game first entered a data folder: relative paths
/// that the caller gives (a script, a picture, the data folder) are the caller's, not the data folder's.
const std::filesystem::path& CallerFolder();
/// `path` made absolute against CallerFolder().
std::filesystem::path FromCaller(const std::filesystem::path& path);

}  // namespace app

#pragma once
// The program's settings: flags, each also an environment variable RAVOLT_<NAME>.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/host/CommandLine.h"

namespace app {

struct Settings {
    std::string dataDir;   ///< The data folder; also the working directory.
    std::string server;    ///< Scheme and host of the web server; empty: no server.
    std::string scene;     ///< The scene to open; empty: the splash.
    std::string platform;  ///< The platform reported to the game; empty: the real one.
    int width = 1280;      ///< Window or frame size in pixels.
    int height = 720;
    bool fullscreen = false;
    std::optional<uint32_t> seed;  ///< Seed of the shared random generator; random when absent.
};

/// The flags as text, before they are checked.
struct RawSettings {
    std::string dataDir, server, scene, platform, size, seed;
    bool fullscreen = false;
};

/// Declares the settings' flags on a command line.
void DeclareSettings(engine::CommandLine& commandLine, RawSettings& raw);

/// Checks the text values; on failure returns one line that names the bad setting and value.
std::optional<std::string> ParseSettings(const RawSettings& raw, Settings& settings);

/// Reads the command line into `settings` (the settings' flags must be declared on it). On --help, or
/// a bad flag or value, prints the help or one line naming the problem and returns the exit status.
std::optional<int> ReadCommandLine(engine::CommandLine& commandLine, const RawSettings& raw, int argc,
                                   const char* const* argv, Settings& settings);

}  // namespace app

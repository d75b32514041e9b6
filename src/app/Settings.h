#pragma once
// The program's settings: flags, each also an environment variable RAVOLT_<NAME>.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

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

/// Declares the settings' flags on a command line; `dataDirDefault` says in the help where the program
/// keeps its data without --data-dir.
void DeclareSettings(engine::CommandLine& commandLine, RawSettings& raw,
                     std::string_view dataDirDefault = "the user's data folder");

/// Checks the text values; on failure returns one line that names the bad setting and value.
std::optional<std::string> ParseSettings(const RawSettings& raw, Settings& settings);

/// Reads the command line into `settings` (the settings' flags must be declared on it). On --help, or
/// a bad flag or value, writes the help to `out` or one line naming the problem to `err` and returns the
/// exit status.
std::optional<int> ReadCommandLine(engine::CommandLine& commandLine, const RawSettings& raw, int argc,
                                   const char* const* argv, Settings& settings, std::ostream& out,
                                   std::ostream& err);

}  // namespace app

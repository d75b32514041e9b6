/*
 * Turns flags and environment variables into checked settings in two stages: the command line
 * first fills plain text fields, then those are parsed into typed values. DeclareSettings ties the
 * text fields to the flags, so it has to run before ReadCommandLine, and with the same RawSettings
 * object. ReadCommandLine parses, calls ParseSettings and turns the outcome into an exit status,
 * or none when the program should go on. A value that ParseSettings rejects comes back as one line
 * starting with the flag's name.
 */
#include "app/Settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <ostream>

#include "engine/host/Device.h"

namespace app {
namespace {

// Succeeds only when from_chars consumes the whole text: "12a", " 12", "+12" and an empty text
// fail. "-3" passes, so callers check the range themselves. A number too big for long long fails
// through ec.
bool ParseInt(std::string_view text, long long& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseSize(const std::string& text, int& w, int& h) {
    // Splits at the first x, so "1280x720x2" leaves "720x2" for the height, which fails as a
    // number.
    const size_t x = text.find('x');
    long long a = 0, b = 0;
    if (x == std::string::npos || !ParseInt(std::string_view(text).substr(0, x), a) ||
        !ParseInt(std::string_view(text).substr(x + 1), b)) {
        return false;
    }
    // Checked before the casts, so a huge number can't wrap into the range. w and h are written
    // only after this, so a rejected size leaves them as they were.
    if (a < 320 || b < 240 || a > 7680 || b > 4320) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

/// The platforms there are: those the engine reports of itself, and those the game asks about (ios for
/// the save store, xboxone for the gamepad's reslot button).
constexpr std::array<std::string_view, 6> kPlatforms = {"linux",   "macos", "windows",
                                                        "android", "ios",   "xboxone"};

std::string PlatformList() {
    std::string list;
    for (std::string_view p : kPlatforms) list += (list.empty() ? "" : ", ") + std::string(p);
    return list;
}

}  // namespace

void DeclareSettings(engine::CommandLine& cl, RawSettings& raw, std::string_view dataDirDefault) {
    cl.AddOption("--data-dir", "DIR", "The data folder (default: " + std::string(dataDirDefault) + ")",
                 raw.dataDir, "RAVOLT_DATA_DIR");
    cl.AddOption("--server", "URL", "Scheme and host of the web server (default: none, every request fails)",
                 raw.server, "RAVOLT_SERVER");
    cl.AddOption("--scene", "NAME",
                 "Load the player's state, set the race time scale and open this scene (default: the splash)",
                 raw.scene, "RAVOLT_SCENE");
    cl.AddOption("--platform", "NAME",
                 "The platform reported to the game: " + PlatformList() + " (default: linux)", raw.platform,
                 "RAVOLT_PLATFORM");
    cl.AddOption("--size", "WxH", "Window size in pixels (default: 1280x720)", raw.size, "RAVOLT_SIZE");
    cl.AddSwitch("--fullscreen", "Fill the screen", raw.fullscreen, "RAVOLT_FULLSCREEN");
    cl.AddOption("--seed", "N", "Seed of the random generator, 0 to 4294967295 (default: random)", raw.seed,
                 "RAVOLT_SEED");
}

// Fields are written as the checks go, so after a failure the settings may be half filled.
std::optional<std::string> ParseSettings(const RawSettings& raw, Settings& s) {
    s.dataDir = raw.dataDir.empty() ? engine::Device::DefaultDataFolder("ravolt") : raw.dataDir;
    if (!raw.server.empty()) {
        const bool web = raw.server.rfind("http://", 0) == 0 || raw.server.rfind("https://", 0) == 0;
        if (!web || raw.server.find_first_of(" \t\r\n") != std::string::npos) {
            // The host is a setting that stays out of every log, a mistyped one too.
            return "--server: expected an http:// or https:// address without blanks";
        }
        s.server = raw.server;
        while (!s.server.empty() && s.server.back() == '/') s.server.pop_back();
    }
    // Not checked here: the scenes are registered only in PrepareGame, which then rejects an
    // unknown name.
    s.scene = raw.scene;
    if (!raw.platform.empty() &&
        std::find(kPlatforms.begin(), kPlatforms.end(), raw.platform) == kPlatforms.end()) {
        return "--platform: there is no platform \"" + raw.platform + "\"; the platforms are " +
               PlatformList();
    }
    s.platform = raw.platform.empty() ? "linux" : raw.platform;
    // An empty text skips the parse, and width and height keep the values they came in with, 1280
    // and 720 by default.
    if (!raw.size.empty() && !ParseSize(raw.size, s.width, s.height)) {
        return "--size: \"" + raw.size + "\" is not WIDTHxHEIGHT between 320x240 and 7680x4320";
    }
    s.fullscreen = raw.fullscreen;
    if (!raw.seed.empty()) {
        long long seed = 0;
        // Compared as long long so that 4294967296 is refused; the cast to uint32_t below would
        // turn it into 0.
        if (!ParseInt(raw.seed, seed) || seed < 0 || seed > 4294967295LL) {
            return "--seed: \"" + raw.seed + "\" is not a whole number from 0 to 4294967295";
        }
        s.seed = static_cast<uint32_t>(seed);
    }
    return std::nullopt;
}

std::optional<int> ReadCommandLine(engine::CommandLine& commandLine, const RawSettings& raw, int argc,
                                   const char* const* argv, Settings& settings, std::ostream& out,
                                   std::ostream& err) {
    // argv[0] may carry a path: "/usr/bin/ravolt" shows as "ravolt" in front of an error.
    const char* program = argc > 0 ? argv[0] : "ravolt";
    if (const char* slash = std::strrchr(program, '/')) program = slash + 1;
    const auto parsed = commandLine.Parse(argc, argv);
    if (parsed.outcome == engine::CommandLine::Outcome::HelpShown) {
        out << parsed.message;
        return 0;
    }
    if (parsed.outcome == engine::CommandLine::Outcome::Error) {
        err << program << ": " << parsed.message << "\n";
        return 2;
    }
    if (auto problem = ParseSettings(raw, settings)) {
        err << program << ": " << *problem << "\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace app

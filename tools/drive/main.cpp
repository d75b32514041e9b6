// ravolt-drive: plays the real game from a script, without a window.

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/Settings.h"
#include "drive/Driver.h"
#include "engine/host/CommandLine.h"

namespace {
constexpr const char* kDescription =
    "Plays Ravolt from a script, without a window, at 60 frames a second of a virtual clock.\n"
    "One command a line (standard input when no SCRIPT is named):\n"
    "  wait SECONDS                  let seconds of the game's real time pass\n"
    "  until scene NAME [SECONDS]    run until that scene is loaded (limit 300)\n"
    "  until text \"TEXT\" [SECONDS]   run until a text on screen contains TEXT (limit 300)\n"
    "  tap \"NAME\"                    press and release on the control whose label or method is NAME\n"
    "  press X Y | move X Y | release   the pointer, in fractions of the screen from the top left\n"
    "  key NAME | type \"TEXT\"         a key (Escape, Return, W, Up, ...) or typed text\n"
    "  autopilot careful|flat-out|off   work the player's throttle\n"
    "  scene | texts | controls      print the scene's name, the texts or the controls on screen\n"
    "  shot FILE                     write the frame as PNG\n"
    "Lines starting with # are comments. The first failing command ends the run with its line number.";
}  // namespace

// Runs one script against the process's own streams: parse the flags, open the script, start the
// game, play. The order lets a bad flag or an unreadable script end the program before the game is
// started.
int main(int argc, char** argv) {
    engine::CommandLine commandLine("ravolt-drive", kDescription);
    app::RawSettings raw;
    app::DeclareSettings(commandLine, raw);
    std::string scriptPath;
    commandLine.AddPositional("SCRIPT", "The script to play; standard input when absent", scriptPath);
    app::Settings settings;
    // ReadCommandLine gives a status when the program should end here, and that becomes the exit
    // code.
    if (auto status = app::ReadCommandLine(commandLine, raw, argc, argv, settings, std::cout, std::cerr)) return *status;
    // Kept at function scope so that the stream is still open while RunScript reads it; it is
    // never opened when no SCRIPT is named.
    std::ifstream file;
    if (!scriptPath.empty()) {
        file.open(scriptPath);
        if (!file) {
            std::fprintf(stderr, "ravolt-drive: cannot read script \"%s\"\n", scriptPath.c_str());
            return 2;
        }
    }
    std::string error;
    // A null driver means the game did not start, and `error` is then printed as the reason.
    auto driver = drive::Driver::Start(settings, error);
    if (!driver) {
        std::fprintf(stderr, "ravolt-drive: %s\n", error.c_str());
        return 2;
    }
    // Both branches are taken as std::istream references, so neither stream is copied. The
    // script's result is the exit status.
    return driver->RunScript(scriptPath.empty() ? std::cin : file, std::cout, std::cerr);
}

/*
 * Turns a command line into one scripted run of the game and hands back its exit status. Flags are
 * declared, then parsed into settings; the script is opened, a data folder is made if none was
 * named, and the driver is started from those settings and given the script. A failing step
 * returns early, with 2 for an unreadable script, a folder that cannot be made or a game that does
 * not start. Messages go to the streams the caller passes in.
 */
#include "drive/Program.h"

#include <fstream>
#include <istream>
#include <optional>
#include <ostream>

#include "app/Game.h"
#include "app/Settings.h"
#include "drive/Driver.h"
#include "drive/TempFolder.h"
#include "engine/host/CommandLine.h"

namespace drive {
namespace {

constexpr const char* kDescription =
    "Plays Ravolt from a script, without a window, at 60 frames a second of a virtual clock.\n"
    "One command a line (standard input when no SCRIPT is named):\n"
    "  wait SECONDS                  let seconds of the game's real time pass (0 to 300)\n"
    "  until scene NAME [SECONDS]    run until that scene is loaded (limit 300)\n"
    "  until text \"TEXT\" [SECONDS]   run until a text on screen contains TEXT (limit 300)\n"
    "  open NAME                     load the player's state and open that scene, as --scene does\n"
    "  tap \"NAME\"                    press and release on the control whose label or method is NAME\n"
    "  press X Y | move X Y | release   the pointer, in fractions of the screen from the top left\n"
    "  key NAME | type \"TEXT\"         a key (Escape, Return, W, Up, ...) or typed text\n"
    "  autopilot careful|flat-out|off   work the player's throttle; off lets go of the stick\n"
    "  expect log \"TEXT\"             the next error the game logs contains TEXT: it does not end the\n"
    "                                run, and the run fails if it has not come by the end of the next\n"
    "                                until, or of the script\n"
    "  scene | texts | controls      print the scene's name, the texts or the controls on screen\n"
    "  shot FILE                     write the frame as PNG\n"
    "Lines starting with # are comments. Paths are taken from the folder ravolt-drive was started in.\n"
    "The first failing command, or an error the game logs that no expect log names, ends the run with\n"
    "its line number and status 1.";

}  // namespace

int RunProgram(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
    engine::CommandLine commandLine("ravolt-drive", kDescription);
    app::RawSettings raw;
    app::DeclareSettings(commandLine, raw,
                         "a fresh temporary folder, removed at the end, so that no run "
                         "touches a player's save");
    // Has to be registered before ReadCommandLine, which does the parsing. Left at false, it makes
    // stopOnError true further down.
    bool keepGoing = false;
    commandLine.AddSwitch("--keep-going",
                          "An error the game logs that no expect log names is written with its line and "
                          "the run goes on (its status is still 1)",
                          keepGoing, "RAVOLT_KEEP_GOING");
    std::string scriptPath;
    commandLine.AddPositional("SCRIPT", "The script to play; standard input when absent", scriptPath);
    app::Settings settings;
    // A status here ends the program at once with that code; only without one does the run go on
    // with `settings`.
    if (auto status = app::ReadCommandLine(commandLine, raw, argc, argv, settings, out, err)) return *status;
    // Declared outside the branch because RunScript reads from it at the very end; it stays
    // unopened when the script comes from `in`.
    std::ifstream file;
    if (!scriptPath.empty()) {
        file.open(app::FromCaller(scriptPath));
        if (!file) {
            err << "ravolt-drive: cannot read script \"" << scriptPath << "\"\n";
            return 2;
        }
    }
    // Declared before the driver, so that the folder goes after the game has left it.
    std::optional<TempFolder> scratch;
    // The raw value tells whether a data folder was named. If one was, the optional stays empty,
    // so the destructor that removes the scratch folder never touches the named one.
    if (raw.dataDir.empty()) {
        scratch.emplace("ravolt-drive-");
        if (scratch->Path().empty()) {
            err << "ravolt-drive: cannot make a temporary data folder\n";
            return 2;
        }
        // Must come before Driver::Start, which is handed these settings.
        settings.dataDir = scratch->Path();
    }
    std::string error;
    auto driver = Driver::Start(settings, error);
    if (!driver) {
        err << "ravolt-drive: " << error << "\n";
        return 2;
    }
    // Set between Start and RunScript, so that it holds from the script's first command.
    driver->stopOnError = !keepGoing;
    return driver->RunScript(scriptPath.empty() ? in : file, out, err);
}

}  // namespace drive

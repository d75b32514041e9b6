// ravolt-bench: how the race runs on this machine. Prints the race's figures on the longest built-in
// track (drawn frame rate, headless race speed, start-up, memory) and the careful autopilot's lap table
// on every track at every difficulty. A program to run, not a test: the figures depend on the machine.

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <sstream>

#include "LapTable.h"
#include "MenuFigures.h"
#include "Race.h"
#include "RaceFigures.h"
#include "engine/host/CommandLine.h"
#include "engine/host/Log.h"
#include "engine/text/Number.h"

namespace {

using namespace bench;

constexpr const char* kDescription =
    "Measures the main menu on this machine (frames a second with the car turning, its load to the first\n"
    "drawn frame, a browser's arrow to the next preview, peak memory through every panel and the garage),\n"
    "in a process of its own; then the race: frames a second drawn at 1280x720 from the race camera, race "
    "seconds\n"
    "a wall second without drawing, process start to the first race frame and peak memory, on the longest\n"
    "built-in track; then drives every built-in track at every difficulty to its end with the careful\n"
    "autopilot, each race in a process of its own, and prints the player's best lap and total, the "
    "finishing\n"
    "position, the fastest computer car's best lap, the gap at the finish to the leading computer car and\n"
    "the de-slots. --car and --parts put the player in another garage car, equipped through the save file.\n"
    "Progress goes to standard error, the tables to standard output.";

// Values stay text until main has checked them, so that Bad can quote exactly what was typed. An
// empty track, race, shot or difficulty means that the option was not given.
struct Flags {
    bool noFigures = false, noDraw = false, noHeadless = false, noTable = false, noMenu = false, menu = false;
    std::string track, tracks = "0-19", difficulties = "easy,normal,hard", limit = "600", jobs = "3",
                       seed = "7", drawSeconds = "10", headlessSeconds = "120", shot, race, difficulty,
                       car = "0", parts = "0,0,0";
};

// The command line keeps references to the fields and fills them in Parse, so `f` has to outlive
// that call.
void Declare(engine::CommandLine& c, Flags& f) {
    c.AddSwitch("--no-figures", "Skip the race figures", f.noFigures, "RAVOLT_BENCH_NO_FIGURES");
    c.AddSwitch("--no-draw", "Skip the drawn frame rate", f.noDraw, "RAVOLT_BENCH_NO_DRAW");
    c.AddSwitch("--no-headless", "Skip the headless race speed", f.noHeadless, "RAVOLT_BENCH_NO_HEADLESS");
    c.AddSwitch("--no-table", "Skip the lap table", f.noTable, "RAVOLT_BENCH_NO_TABLE");
    c.AddSwitch("--no-menu", "Skip the main menu's figures", f.noMenu, "RAVOLT_BENCH_NO_MENU");
    // The mode RunMenuFigures starts this program in, so that the menu is measured in a fresh
    // process.
    c.AddSwitch("--menu", "Measure only the main menu's figures, here", f.menu, "");
    c.AddOption("--track", "N", "Track of the figures, 0 to 19 (default: the longest)", f.track, "");
    c.AddOption("--tracks", "LIST", "Tracks of the lap table, as 0-19 or 0,5,13 (default 0-19)", f.tracks,
                "");
    c.AddOption("--difficulties", "LIST", "Difficulties of the lap table (default easy,normal,hard)",
                f.difficulties, "");
    c.AddOption("--limit", "SECONDS",
                "Seconds of race after the start lights before a race is given up "
                "(default 600: the longest track takes about 110 s a lap)",
                f.limit, "");
    c.AddOption("--jobs", "N", "Races of the lap table run at once (default 3)", f.jobs, "");
    c.AddOption("--seed", "N", "Seed of the game's random generator (default 7)", f.seed, "");
    c.AddOption("--draw-seconds", "SECONDS", "Seconds of race drawn for the frame rate (default 10)",
                f.drawSeconds, "");
    c.AddOption("--headless-seconds", "SECONDS",
                "Seconds of race stepped for the headless speed (default 120)", f.headlessSeconds, "");
    c.AddOption("--shot", "FILE", "Write the last drawn race frame as PNG", f.shot, "");
    // Prints one line in the form ParseResult reads back, so a race can run in one process and be
    // collected by another.
    c.AddOption("--race", "N", "Drive only this track's race here and print its result line", f.race, "");
    c.AddOption("--difficulty", "N", "With --race: 0 easy, 1 normal, 2 hard (default 0)", f.difficulty, "");
    c.AddOption("--car", "N",
                "The player's car id, 0 to 19; 16 to 19 are the prize cars, which race on their "
                "own parts (default 0)",
                f.car, "");
    c.AddOption("--parts", "C,T,E", "The player's chassis, tyres and engine, part ids 0 to 5 (default 0,0,0)",
                f.parts, "");
}

// Both bounds are allowed values: with 0 and 19, "19" gives 19, while "20" and text that is not a
// number give none.
std::optional<int> Whole(const std::string& text, int least, int most) {
    auto n = engine::ParseInt(text);
    if (!n || *n < least || *n > most) return std::nullopt;
    return *n;
}

/// "0-19", "0,5,13" or a mix of both; none on a bad list.
std::optional<std::vector<int>> Tracks(const std::string& text) {
    std::vector<int> tracks;
    std::istringstream in(text);
    // Splits at the commas: "0-2,5" gives the parts "0-2" and "5", and so the tracks 0, 1, 2, 5.
    // Repeated tracks are kept and driven again. A comma at the very end adds no part.
    for (std::string part; std::getline(in, part, ',');) {
        const size_t dash = part.find('-');
        auto from = Whole(part.substr(0, dash), 0, kTracks - 1);
        // Without a dash the part is a single track, treated as a range that ends where it begins.
        auto to = dash == std::string::npos ? from : Whole(part.substr(dash + 1), 0, kTracks - 1);
        // One bad part spoils the whole list, and so does a range that runs backwards, such as
        // "5-3".
        if (!from || !to || *to < *from) return std::nullopt;
        for (int t = *from; t <= *to; ++t) tracks.push_back(t);
    }
    // Empty text yields no parts at all, which counts as a bad list and not as "no tracks".
    if (tracks.empty()) return std::nullopt;
    return tracks;
}

// Gives indices into kDifficultyNames, the same numbers --difficulty takes, in the order typed.
// Only the table's names are put in lower case, so "hard" matches and "Hard" is refused.
std::optional<std::vector<int>> Difficulties(const std::string& text) {
    std::vector<int> chosen;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        int found = -1;
        for (int d = 0; d < 3; ++d) {
            std::string name = kDifficultyNames[d];
            // The cast to unsigned char is needed because tolower is undefined for negative values
            // other than EOF, which a plain char can hold.
            for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (part == name) found = d;
        }
        if (found < 0) return std::nullopt;
        chosen.push_back(found);
    }
    if (chosen.empty()) return std::nullopt;
    return chosen;
}

/// "C,T,E": chassis, tyres and engine; none on a bad list.
std::optional<Garage> Parts(int car, const std::string& text) {
    // The car is taken as given, so the caller has to check its range first.
    Garage garage{.car = car};
    std::istringstream in(text);
    std::string part;
    // The order of the pointers is the order of the text: "1,2,3" sets chassis 1, tyres 2 and
    // engine 3.
    for (int* id : {&garage.chassis, &garage.tyres, &garage.engine}) {
        if (!std::getline(in, part, ',')) return std::nullopt;
        auto n = Whole(part, 0, 5);
        if (!n) return std::nullopt;
        *id = *n;
    }
    // Three numbers were read, so any text left over means too many: "0,0,0,1" still holds "1"
    // here and is refused.
    if (std::getline(in, part)) return std::nullopt;
    return garage;
}

// Returns the exit code so that main can print and leave in one statement. 2 stands for a wrong
// command line, 1 for work that failed.
int Bad(const char* flag, const std::string& value) {
    std::fprintf(stderr, "ravolt-bench: %s: \"%s\" is not a valid value\n", flag, value.c_str());
    return 2;
}

/// Runs `program --menu --seed S` with this process's standard output and waits for it; false when it
/// could not start or failed.
bool RunMenuFigures(const std::string& program, uint32_t seed) {
    // Made before the fork, so the child only has to point at it.
    const std::string seedText = std::to_string(seed);
    const pid_t pid = fork();
    // execv comes back only when it fails. The child then has to leave by _exit, since a normal
    // exit would run the parent's exit handlers and write out a copy of its buffered output. The
    // 127 reaches the parent as a failure.
    if (pid == 0) {
        const char* argv[] = {program.c_str(), "--menu", "--seed", seedText.c_str(), nullptr};
        execv(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    int status = 0;
    // A failed fork gives -1, and waiting on that would mean waiting for any child, so it is
    // tested first.
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return false;
    // A child ended by a signal has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int MenuHere(uint32_t seed) {
    MenuFigures figures;
    std::string error;
    if (!MeasureMenuFigures({.seed = seed}, figures, error)) {
        std::fprintf(stderr, "ravolt-bench: %s\n", error.c_str());
        return 1;
    }
    PrintMenuFigures(figures);
    return 0;
}

std::string ThisProgram() {
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length. A
    // failure gives an empty string, which main checks before it starts any process.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

}  // namespace

// The values shared by all modes are checked first. Then --menu or --race does its one job and
// returns; otherwise the race figures, the menu figures and the lap table follow in that order,
// each unless switched off.
int main(int argc, char** argv) {
    engine::CommandLine commandLine("ravolt-bench", kDescription);
    Flags f;
    Declare(commandLine, f);
    const auto parsed = commandLine.Parse(argc, argv);
    // Anything but Run ends here with the parser's message: an error goes to standard error with
    // code 2, the rest to standard output with code 0.
    if (parsed.outcome != engine::CommandLine::Outcome::Run) {
        std::fprintf(parsed.outcome == engine::CommandLine::Outcome::Error ? stderr : stdout, "%s\n",
                     parsed.message.c_str());
        return parsed.outcome == engine::CommandLine::Outcome::Error ? 2 : 0;
    }
    engine::Log::SetQuiet(true);
    const auto limit = engine::ParseDouble(f.limit);
    const auto seed = engine::ParseInt64(f.seed);
    if (!limit || *limit <= 0) return Bad("--limit", f.limit);
    // Read as 64 bits so that a seed too large for 32 is refused. Cast straight away, 4294967296
    // would quietly become 0.
    if (!seed || *seed < 0 || *seed > UINT32_MAX) return Bad("--seed", f.seed);
    const auto car = Whole(f.car, 0, 19);
    if (!car) return Bad("--car", f.car);
    const auto garage = Parts(*car, f.parts);
    if (!garage) return Bad("--parts", f.parts);

    if (f.menu) return MenuHere(static_cast<uint32_t>(*seed));
    if (!f.race.empty()) {
        const auto track = Whole(f.race, 0, kTracks - 1);
        // With no --difficulty the race is driven on easy.
        const auto difficulty = f.difficulty.empty() ? std::optional<int>(0) : Whole(f.difficulty, 0, 2);
        if (!track) return Bad("--race", f.race);
        if (!difficulty) return Bad("--difficulty", f.difficulty);
        const RaceResult r = DriveRace(*track, *difficulty, *limit, static_cast<uint32_t>(*seed), *garage);
        std::printf("%s\n", FormatResult(r).c_str());
        // The code is 0 even when the race was cut off or did not start. The status word in the
        // printed line tells how it went, so a caller has to read that.
        return 0;
    }

    TablePlan table{
        .program = ThisProgram(), .limit = *limit, .seed = static_cast<uint32_t>(*seed), .garage = *garage};
    auto tracks = Tracks(f.tracks);
    auto difficulties = Difficulties(f.difficulties);
    auto jobs = Whole(f.jobs, 1, 64);
    // The lists are checked before the first measurement, so a typing error shows at once and not
    // after the figures have run.
    if (!tracks) return Bad("--tracks", f.tracks);
    if (!difficulties) return Bad("--difficulties", f.difficulties);
    if (!jobs) return Bad("--jobs", f.jobs);
    table.tracks = *tracks;
    table.difficulties = *difficulties;
    table.jobs = *jobs;

    if (!f.noFigures) {
        RaceFiguresPlan plan{.track = LongestTrack(), .seed = table.seed, .shot = f.shot};
        if (!f.track.empty()) {
            auto track = Whole(f.track, 0, kTracks - 1);
            if (!track) return Bad("--track", f.track);
            plan.track = *track;
        }
        const auto drawn = engine::ParseDouble(f.drawSeconds),
                   stepped = engine::ParseDouble(f.headlessSeconds);
        if (!drawn || *drawn < 0) return Bad("--draw-seconds", f.drawSeconds);
        if (!stepped || *stepped < 0) return Bad("--headless-seconds", f.headlessSeconds);
        // Zero seconds is how the plan leaves a measurement out, so the two skip switches simply
        // override the given length.
        plan.drawnSeconds = f.noDraw ? 0 : *drawn;
        plan.headlessSeconds = f.noHeadless ? 0 : *stepped;
        RaceFigures figures;
        std::string error;
        if (!MeasureRaceFigures(plan, figures, error)) {
            std::fprintf(stderr, "ravolt-bench: %s\n", error.c_str());
            return 1;
        }
        PrintRaceFigures(plan, figures);
        std::fflush(stdout);
    }
    // The menu's figures come from a process of their own, after the race's, whose start-up figure counts
    // from this process's start.
    if (!f.noFigures && !f.noMenu) {
        // The child writes to the same standard output. Text still in this process's buffer would
        // otherwise appear after the menu's figures.
        std::fflush(stdout);
        if (table.program.empty() || !RunMenuFigures(table.program, table.seed)) {
            std::fprintf(stderr, "ravolt-bench: the main menu's figures failed\n");
            return 1;
        }
    }
    if (!f.noTable) {
        // The races run in processes started from this program's own file, so without its path
        // there can be no table.
        if (table.program.empty()) {
            std::fprintf(stderr, "ravolt-bench: cannot find this program's own file to run the races\n");
            return 1;
        }
        // The argument is worked out first, so nothing of the table is printed until RunTable has
        // returned.
        PrintTable(table, RunTable(table));
    }
    return 0;
}

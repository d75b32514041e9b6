#pragma once
// The careful autopilot's races: every built-in track at every difficulty, each driven to its end in a
// process of its own (started straight into the race scene, with a save file that chose the difficulty
// and equipped the player's garage), and the table of lap times, finishing positions, the computer
// cars' pace beside the player's and de-slots they give.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Process.h"

namespace bench {

inline constexpr const char* kDifficultyNames[3] = {"EASY", "NORMAL", "HARD"};

struct RaceResult {
    int track = 0;
    int difficulty = 0;        ///< 0 easy, 1 normal, 2 hard.
    std::string status;        ///< "finished", "limit" (not over in time), "no-start", or what failed.
    double raceSeconds = 0;    ///< Virtual seconds from the start lights to the end (or to the limit).
    std::vector<double> laps;  ///< Completed laps from the timing record's race clock, s.
    double bestLap = 0;        ///< The record's BestLapTime, s; 0 before a lap was completed.
    double totalTime = 0;      ///< The record's TotalTime, s.
    int lap = 0;               ///< The record's Lap when the race ended or was given up.
    int waysPassed = 0;        ///< The record's WaysPassed then: 100 × piece counter + step.
    int position = 0;          ///< The record's race position, 1 to 4.
    int lane = 0;              ///< The player's lane, 0 to 3.
    double rivalBestLap = 0;   ///< The best lap of the fastest computer car, s; 0 before one was completed.
    std::array<double, 4> laneBestLaps{};  ///< The computer cars' best laps by lane, s; 0 for none.
    /// The player against the leading computer car at the finish, s. Positive when that car finished
    /// first: the player's total less its total. Negative when the player won: how long before the
    /// finish the player had been where that car then was.
    double gap = 0;
    bool hasGap = false;     ///< The race finished against at least one computer car.
    int deslots = 0;         ///< Times the player's car left its slot (powered to unpowered).
    double laneLength = 0;   ///< The player's lane once round, units.
    double wallSeconds = 0;  ///< Wall time of the whole process.
    double peakMiB = 0;      ///< Its peak resident memory.
    int errors = 0;          ///< Errors the game logged.
};

/// Drives one race in this process (which must not have started the game before) to its end, or for
/// at most `limit` virtual seconds after the start.
RaceResult DriveRace(int track, int difficulty, double limit, uint32_t seed, const Garage& garage = {});

/// One line that ParseResult reads back.
std::string FormatResult(const RaceResult& result);
std::optional<RaceResult> ParseResult(const std::string& line);

struct TablePlan {
    std::string program;  ///< This program's file, run once per race with --race.
    std::vector<int> tracks;
    std::vector<int> difficulties;
    double limit = 400;
    uint32_t seed = 7;
    int jobs = 3;   ///< Races run at once.
    Garage garage;  ///< The player's car and parts.
};

/// Runs every race of the plan, `jobs` at a time, reporting each on stderr as it ends.
std::vector<RaceResult> RunTable(const TablePlan& plan);

/// Prints the results as a table, one row a race, and a summary by difficulty.
void PrintTable(const TablePlan& plan, const std::vector<RaceResult>& results);

}  // namespace bench

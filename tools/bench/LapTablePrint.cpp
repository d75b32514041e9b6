// The lap table as text.

#include <algorithm>
#include <cstdio>
#include <string>

#include "LapTable.h"
#include "Race.h"
#include "scenes/race/BuiltInTrack.h"

namespace bench {
namespace {

std::string Seconds(double s) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", s);
    return text;
}

/// Where a race that did not finish stood: the design slot of the last waypoint passed, and its piece id.
std::string Stopped(const RaceResult& r) {
    if (r.status == "finished") return "";
    const std::vector<int> design = scenes::RaceDesignOf(r.track);
    const int slot = r.waysPassed / 100 - 1;  // the piece counter runs from 1 at the design's first slot
    if (slot < 0 || slot >= static_cast<int>(design.size())) return "the start";
    return "slot " + std::to_string(slot) + " (piece " + std::to_string(design[static_cast<size_t>(slot)]) + ")";
}

void Header() {
    std::printf("%-8s %6s %6s %-9s %7s %7s %7s %7s %7s %8s %3s %8s %7s %6s %6s  %s\n", "track", "pieces", "lane",
                "result", "lap 1", "lap 2", "lap 3", "lap 4", "best", "total", "pos", "de-slots", "race s", "wall s",
                "MiB", "stopped after");
}

void Line(const RaceResult& r) {
    std::string laps[4];
    for (size_t i = 0; i < 4; ++i) laps[i] = i < r.laps.size() ? Seconds(r.laps[i]) : "-";
    const std::string result = r.status == "limit" ? "lap " + std::to_string(r.lap) + "!" : r.status;
    std::printf("%-8s %6d %6.0f %-9s %7s %7s %7s %7s %7s %8s %3d %8d %7.1f %6.1f %6.0f  %s%s\n", SceneOf(r.track).c_str(),
                PiecesOf(r.track), r.laneLength, result.c_str(), laps[0].c_str(), laps[1].c_str(), laps[2].c_str(),
                laps[3].c_str(), r.bestLap > 0 ? Seconds(r.bestLap).c_str() : "-", Seconds(r.totalTime).c_str(),
                r.position, r.deslots, r.raceSeconds, r.wallSeconds, r.peakMiB, Stopped(r).c_str(), r.errors > 0 ? "  (game logged errors)" : "");
}

}  // namespace

void PrintTable(const TablePlan& plan, const std::vector<RaceResult>& results) {
    std::printf("Careful autopilot, 4 laps against 3 computer cars; times are the player's race clock in real "
                "seconds.\n\"lap N!\": still in lap N after %.0f s of race (from the start lights), the limit. "
                "\"race s\": virtual seconds from the start lights to the finish; \"wall s\" and \"MiB\": the race's process;\n"
                "\"stopped after\": the design slot (and piece id) of the last waypoint the player's car passed.\n",
                plan.limit);
    double peak = 0;
    for (int difficulty : plan.difficulties) {
        std::printf("\n%s\n", kDifficultyNames[difficulty]);
        Header();
        int finished = 0, won = 0, deslots = 0, positions = 0, races = 0;
        for (const RaceResult& r : results) {
            if (r.difficulty != difficulty) continue;
            Line(r);
            ++races;
            peak = std::max(peak, r.peakMiB);
            deslots += r.deslots;
            if (r.status != "finished") continue;
            ++finished;
            won += r.position == 1;
            positions += r.position;
        }
        std::printf("%s: %d of %d finished, %d won, mean finishing position %.2f, %d de-slots in all\n",
                    kDifficultyNames[difficulty], finished, races, won,
                    finished > 0 ? static_cast<double>(positions) / finished : 0.0, deslots);
    }
    std::printf("\npeak resident memory of a race process: %.1f MiB\n", peak);
}

}  // namespace bench

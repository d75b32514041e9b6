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

std::string Signed(double s) {
    char text[16];
    std::snprintf(text, sizeof text, "%+.2f", s);
    return text;
}

/// Where a race that did not finish stood: the design slot of the last waypoint passed, and its piece id.
std::string Stopped(const RaceResult& r) {
    // A race whose process failed has waysPassed 0, so it falls through to "the start" below.
    if (r.status == "finished") return "";
    const std::vector<int> design = scenes::RaceDesignOf(r.track);
    // For example, waysPassed 1203 gives 1203 / 100 - 1 = slot 11, while anything from 0 to 99
    // gives -1, before the first slot.
    const int slot = r.waysPassed / 100 - 1;  // the piece counter runs from 1 at the design's first slot
    if (slot < 0 || slot >= static_cast<int>(design.size())) return "the start";
    return "slot " + std::to_string(slot) + " (piece " + std::to_string(design[static_cast<size_t>(slot)]) +
           ")";
}

/// The computer cars' best laps in lanes 0 to 3; "-" for the player's lane and a car without a lap.
std::string ByLane(const RaceResult& r) {
    std::string text;
    for (size_t lane = 0; lane < r.laneBestLaps.size(); ++lane) {
        const double lap = r.laneBestLaps[lane];
        char cell[16];
        // Four cells of six characters and three spaces make 27, the width of the "rivals' laps by
        // lane" column; a lap of 1000 s or more would push the row out of line.
        std::snprintf(cell, sizeof cell, "%s%6s", lane ? " " : "", lap > 0 ? Seconds(lap).c_str() : "-");
        text += cell;
    }
    return text;
}

// The column widths here repeat those in Line, so a change to one format string has to be made in
// the other as well.
void Header() {
    std::printf("%-8s %6s %6s %4s %-9s %7s %8s %3s %7s %7s %7s %-27s %8s %6s %6s  %s\n", "track", "pieces",
                "length", "lane", "result", "best", "total", "pos", "rival", "lap gap", "gap",
                "rivals' laps by lane", "de-slots", "wall s", "MiB", "stopped after");
}

void Line(const RaceResult& r) {
    const std::string result = r.status == "limit" ? "lap " + std::to_string(r.lap) + "!" : r.status;
    // The lap gap needs a completed lap on both sides, because 0 stands for no lap and would
    // otherwise be subtracted as if it were a time.
    const bool laps = r.bestLap > 0 && r.rivalBestLap > 0;
    std::printf("%-8s %6d %6.0f %4d %-9s %7s %8s %3d %7s %7s %7s %-27s %8d %6.1f %6.0f  %s%s\n",
                SceneOf(r.track).c_str(), PiecesOf(r.track), r.laneLength, r.lane, result.c_str(),
                r.bestLap > 0 ? Seconds(r.bestLap).c_str() : "-", Seconds(r.totalTime).c_str(), r.position,
                r.rivalBestLap > 0 ? Seconds(r.rivalBestLap).c_str() : "-",
                laps ? Signed(r.bestLap - r.rivalBestLap).c_str() : "-",
                r.hasGap ? Signed(r.gap).c_str() : "-", ByLane(r).c_str(), r.deslots, r.wallSeconds,
                r.peakMiB, Stopped(r).c_str(), r.errors > 0 ? "  (game logged errors)" : "");
}

/// What a difficulty's races came to.
struct Summary {
    // positions adds up finishing places over finished races, and gaps counts the races behind
    // gapSum, closest and widest, which mean nothing while it is 0.
    int races = 0, finished = 0, won = 0, positions = 0, deslots = 0, gaps = 0;
    double gapSum = 0, closest = 0, widest = 0;

    void Add(const RaceResult& r) {
        ++races;
        // De-slots are added before the early return, so races that did not finish count in this
        // total but not in the wins, positions or gaps.
        deslots += r.deslots;
        if (r.status != "finished") return;
        ++finished;
        won += r.position == 1;
        positions += r.position;
        if (!r.hasGap) return;
        // The first gap sets both ends, as starting from 0 would put a false 0 in the range. The
        // ends are signed: gaps of -1.50 and +2.00 give closest -1.50, widest +2.00 and a mean of
        // +0.25.
        closest = gaps ? std::min(closest, r.gap) : r.gap;
        widest = gaps ? std::max(widest, r.gap) : r.gap;
        gapSum += r.gap;
        ++gaps;
    }

    void Print(const char* name) const {
        std::printf("%s: %d of %d finished, %d won, mean finishing position %.2f", name, finished, races, won,
                    finished > 0 ? static_cast<double>(positions) / finished : 0.0);
        if (gaps > 0) std::printf(", gap %+.2f s on average, %+.2f to %+.2f", gapSum / gaps, closest, widest);
        std::printf(", %d de-slots in all\n", deslots);
    }
};

}  // namespace

void PrintTable(const TablePlan& plan, const std::vector<RaceResult>& results) {
    const Garage& g = plan.garage;
    std::printf(
        "Careful autopilot in car %d (chassis %d, tyres %d, engine %d), 4 laps against 3 computer cars;\n"
        "times are race clocks in real seconds. \"lap N!\": still in lap N after %.0f s of race (from the "
        "start lights), the limit.\n\"lane\": the player's; \"rival\": the best lap of the fastest computer "
        "car; \"lap gap\": the player's best lap less that;\n\"rivals' laps by lane\": each computer car's "
        "best lap, by its lane; \"gap\": at the finish, how far the player "
        "was behind the leading computer car (negative: ahead of it);\n\"wall s\" and \"MiB\": the race's "
        "process; \"stopped after\": the design slot (and piece id) of the last waypoint the player's car "
        "passed.\n",
        g.car, g.chassis, g.tyres, g.engine, plan.limit);
    double peak = 0;
    for (int difficulty : plan.difficulties) {
        // The difficulty indexes a table of three names, so the plan may hold only 0, 1 and 2.
        std::printf("\n%s\n", kDifficultyNames[difficulty]);
        Header();
        Summary summary;
        // Rows keep the order of the results, which RunTable sorts by track within a difficulty. A
        // result whose difficulty is not in the plan is neither printed nor counted in the peak.
        for (const RaceResult& r : results) {
            if (r.difficulty != difficulty) continue;
            Line(r);
            summary.Add(r);
            // The peak runs across all difficulties; a failed process reports 0 and so cannot
            // raise it.
            peak = std::max(peak, r.peakMiB);
        }
        summary.Print(kDifficultyNames[difficulty]);
    }
    std::printf("\npeak resident memory of a race process: %.1f MiB\n", peak);
}

}  // namespace bench

// One race of the lap table, driven in this process.

#include <fmt/format.h>

#include <cstdio>
#include <sstream>

#include "LapTable.h"
#include "Process.h"
#include "Race.h"
#include "core/GlobalInfo.h"
#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "race/car/CarAcceleration.h"
#include "race/control/OfficialTimer.h"

namespace bench {
namespace {

constexpr double kStartLimit = 60;  ///< Virtual seconds for the fly-over and the countdown.

/// Frames until the player's race is over or `limit` seconds passed, counting laps and de-slots.
void Follow(drive::Driver& driver, double limit, RaceResult& r) {
    CarAcceleration* car = PlayerCar();
    OfficialTimer* timer = PlayerTimer();
    bool powered = car->energized;
    int lap = timer->Lap;
    double lapStart = timer->TotalTime;
    for (r.raceSeconds = 0;; r.raceSeconds += kFrame) {
        if (r.raceSeconds >= limit) {
            r.status = "limit";
            return;
        }
        driver.Frame();
        car = PlayerCar();
        timer = PlayerTimer();
        if (!car || !timer) {
            r.status = "player-gone";
            return;
        }
        if (powered && !car->energized && car->active) ++r.deslots;
        powered = car->energized;
        if (timer->Lap != lap) {
            if (lap >= 1) r.laps.push_back(timer->TotalTime - lapStart);
            lapStart = timer->TotalTime;
            lap = timer->Lap;
        }
        r.bestLap = timer->BestLapTime;
        r.totalTime = timer->TotalTime;
        r.lap = timer->Lap;
        r.waysPassed = timer->WaysPassed;
        r.position = timer->position;
        if (timer->finish) {
            r.status = "finished";
            return;
        }
    }
}

}  // namespace

RaceResult DriveRace(int track, int difficulty, double limit, uint32_t seed) {
    const int errorsBefore = engine::Log::ErrorCount();
    RaceResult r{.track = track, .difficulty = difficulty};
    DataFolder folder(difficulty);
    std::string error;
    auto driver = StartRace(track, folder.Path(), seed, error);
    if (!driver) {
        std::fprintf(stderr, "ravolt-bench: %s: %s\n", SceneOf(track).c_str(), error.c_str());
        r.status = "no-game";
    } else if (GlobalInfo::difficulty != difficulty) {
        r.status = "wrong-difficulty";  // the save file was not read as the game's options
    } else if (!UntilStarted(*driver, kStartLimit)) {
        r.status = "no-start";
    } else if (!PlayerCar() || !PlayerTimer()) {
        r.status = "no-player";
    } else {
        r.laneLength = LaneLength(*PlayerCar());
        Follow(*driver, limit, r);
    }
    driver.reset();
    r.errors = engine::Log::ErrorCount() - errorsBefore;
    r.wallSeconds = SecondsSinceProcessStart();
    r.peakMiB = PeakMemoryMiB();
    return r;
}

std::string FormatResult(const RaceResult& r) {
    std::string line = fmt::format("race {} {} {} {:.4f} {:.4f} {:.4f} {} {} {} {} {:.2f} {:.3f} {:.1f} {} {}",
                                   r.track, r.difficulty, r.status, r.raceSeconds, r.bestLap, r.totalTime, r.lap,
                                   r.waysPassed, r.position,
                                   r.deslots, r.laneLength, r.wallSeconds, r.peakMiB, r.errors, r.laps.size());
    for (double lap : r.laps) line += fmt::format(" {:.4f}", lap);
    return line;
}

std::optional<RaceResult> ParseResult(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    RaceResult r;
    size_t laps = 0;
    if (!(in >> word) || word != "race") return std::nullopt;
    if (!(in >> r.track >> r.difficulty >> r.status >> r.raceSeconds >> r.bestLap >> r.totalTime >> r.lap >>
          r.waysPassed >> r.position >> r.deslots >> r.laneLength >> r.wallSeconds >> r.peakMiB >> r.errors >> laps))
        return std::nullopt;
    r.laps.resize(laps);
    for (double& lap : r.laps) {
        if (!(in >> lap)) return std::nullopt;
    }
    return r;
}

}  // namespace bench

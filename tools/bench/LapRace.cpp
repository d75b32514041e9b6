// One race of the lap table, driven in this process.

#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <utility>

#include "LapTable.h"
#include "Process.h"
#include "Race.h"
#include "core/GlobalInfo.h"
#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "race/car/CarAcceleration.h"
#include "race/control/Instanciador.h"
#include "race/control/OfficialTimer.h"

namespace bench {
namespace {

constexpr double kStartLimit = 60;  ///< Virtual seconds for the fly-over and the countdown.

/// Where a timing record stands in the race: its lap, then the last waypoint it reached.
using Progress = std::pair<int, int>;

Progress ProgressOf(const OfficialTimer& record) {
    return {record.Lap, record.WaysPassed};
}

/// The computer cars seen from the player's car, frame by frame.
class Rivals {
public:
    /// Takes this frame's standing of every record beside the player's `own`.
    void Watch(const OfficialTimer& own) {
        if (own.Lap >= 1) reached_.try_emplace(ProgressOf(own), own.TotalTime);
        leader_ = nullptr;
        const Instanciador* spawner = Instanciador::Instance();
        if (!spawner) return;
        for (const auto& ref : spawner->OficialT) {
            const OfficialTimer* rival = ref.Get();
            if (!rival || rival == &own) continue;
            if (rival->BestLapTime > 0 && (bestLap_ == 0 || rival->BestLapTime < bestLap_))
                bestLap_ = rival->BestLapTime;
            const CarAcceleration* car = rival->IADATA.Get();
            if (car && car->slotNumber >= 0 && car->slotNumber < 4)
                laneBestLaps_[static_cast<size_t>(car->slotNumber)] = rival->BestLapTime;
            // A total is final once its car has finished: race control ends the others' race at the
            // player's finish, so only a finish seen before it counts.
            if (rival->finish && !own.finish && !firstHome_) firstHome_ = rival->TotalTime;
            if (!leader_ || ProgressOf(*rival) > ProgressOf(*leader_)) leader_ = rival;
        }
    }

    double BestLap() const { return bestLap_; }
    const std::array<double, 4>& LaneBestLaps() const { return laneBestLaps_; }

    /// The gap of RaceResult::gap at the player's finish with total `total`; none without a rival.
    std::optional<double> Gap(double total) const {
        if (firstHome_) return total - *firstHome_;
        if (!leader_) return std::nullopt;
        // When the player first stood where the leading rival stands now.
        auto at = reached_.lower_bound(ProgressOf(*leader_));
        return at == reached_.end() ? 0.0 : at->second - total;
    }

private:
    std::map<Progress, double> reached_;     ///< The player's race clock when it first reached each place.
    std::optional<double> firstHome_;        ///< The total of the first computer car home before the player.
    const OfficialTimer* leader_ = nullptr;  ///< The computer car furthest on, this frame.
    double bestLap_ = 0;
    std::array<double, 4> laneBestLaps_{};
};

/// Frames until the player's race is over or `limit` seconds passed, counting laps and de-slots.
void Follow(drive::Driver& driver, double limit, RaceResult& r) {
    CarAcceleration* car = PlayerCar();
    OfficialTimer* timer = PlayerTimer();
    bool powered = car->energized;
    int lap = timer->Lap;
    double lapStart = timer->TotalTime;
    Rivals rivals;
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
        rivals.Watch(*timer);
        r.rivalBestLap = rivals.BestLap();
        r.laneBestLaps = rivals.LaneBestLaps();
        if (timer->finish) {
            r.status = "finished";
            if (auto gap = rivals.Gap(timer->TotalTime)) {
                r.gap = *gap;
                r.hasGap = true;
            }
            return;
        }
    }
}

}  // namespace

RaceResult DriveRace(int track, int difficulty, double limit, uint32_t seed, const Garage& garage) {
    const int errorsBefore = engine::Log::ErrorCount();
    RaceResult r{.track = track, .difficulty = difficulty};
    DataFolder folder(difficulty, garage);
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
        r.lane = PlayerCar()->slotNumber;
        Follow(*driver, limit, r);
    }
    driver.reset();
    r.errors = engine::Log::ErrorCount() - errorsBefore;
    r.wallSeconds = SecondsSinceProcessStart();
    r.peakMiB = PeakMemoryMiB();
    return r;
}

std::string FormatResult(const RaceResult& r) {
    std::string line = fmt::format(
        "race {} {} {} {:.4f} {:.4f} {:.4f} {} {} {} {} {:.4f} {:.4f} {:d} {} {:.2f} {:.3f} {:.1f} {} {}",
        r.track, r.difficulty, r.status, r.raceSeconds, r.bestLap, r.totalTime, r.lap, r.waysPassed,
        r.position, r.lane, r.rivalBestLap, r.gap, r.hasGap ? 1 : 0, r.deslots, r.laneLength, r.wallSeconds,
        r.peakMiB, r.errors, r.laps.size());
    for (double lap : r.laneBestLaps) line += fmt::format(" {:.4f}", lap);
    for (double lap : r.laps) line += fmt::format(" {:.4f}", lap);
    return line;
}

std::optional<RaceResult> ParseResult(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    RaceResult r;
    size_t laps = 0;
    int hasGap = 0;
    if (!(in >> word) || word != "race") return std::nullopt;
    if (!(in >> r.track >> r.difficulty >> r.status >> r.raceSeconds >> r.bestLap >> r.totalTime >> r.lap >>
          r.waysPassed >> r.position >> r.lane >> r.rivalBestLap >> r.gap >> hasGap >> r.deslots >>
          r.laneLength >> r.wallSeconds >> r.peakMiB >> r.errors >> laps))
        return std::nullopt;
    r.hasGap = hasGap != 0;
    for (double& lap : r.laneBestLaps) {
        if (!(in >> lap)) return std::nullopt;
    }
    r.laps.resize(laps);
    for (double& lap : r.laps) {
        if (!(in >> lap)) return std::nullopt;
    }
    return r;
}

}  // namespace bench

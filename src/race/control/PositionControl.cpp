#include "race/control/PositionControl.h"

#include <algorithm>

#include "core/GlobalInfo.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"
#include "race/car/CarAcceleration.h"
#include "race/control/Instanciador.h"
#include "race/control/OfficialTimer.h"

namespace {

bool IsPractice() {
    return GlobalInfo::currentGameMode == GlobalInfo::GameModes::Practice;
}

}  // namespace

void PositionControl::OnCreate() {
    Claim(*this);
}

void PositionControl::OnStart() {
    maxvoltas = GlobalInfo::MAX_LAPS;
    Instanciador* spawner = Instanciador::Instance();
    if (!spawner) return;
    if (IsPractice()) {
        practice_ = {spawner->player};
        CarrosT = &practice_;
    } else {
        CarrosT = &spawner->OficialT;  // the spawner's own list, so it sees the race order
    }
}

void PositionControl::OnPhysicsStep() {
    Instanciador* spawner = Instanciador::Instance();
    if (engine::Time::Scale() < 1 || !spawner || IsPractice() || !CarrosT) return;
    NoteCrossings();
    const bool playerJustFinished = EndFinishedLaps();
    if (!_positionsLocked) Rank();
    if (spawner->player && spawner->player->finish && !entrou) EndRaceForAll(*spawner);
    if (playerJustFinished) _positionsLocked = true;
}

void PositionControl::NoteCrossings() {
    for (const auto& ref : *CarrosT) {
        OfficialTimer* record = ref.Get();
        if (!record || CrossingOf(*record) < crossed_.size()) continue;
        // The car's own lap count moves in the physics step it crosses; its record's, at the frame's end.
        const CarAcceleration* car = record->IADATA.Get();
        if (record->finish || record->Lap > maxvoltas || (car && car->voltas > maxvoltas))
            crossed_.emplace_back(record);
    }
}

size_t PositionControl::CrossingOf(const OfficialTimer& record) const {
    const auto at = std::find_if(crossed_.begin(), crossed_.end(),
                                 [&](const engine::Ref<OfficialTimer>& r) { return r.Get() == &record; });
    return static_cast<size_t>(at - crossed_.begin());
}

bool PositionControl::EndFinishedLaps() {
    bool playerJustFinished = false;
    for (auto& ref : *CarrosT) {
        OfficialTimer* record = ref.Get();
        if (!record || record->Lap <= maxvoltas) continue;
        const bool wasFinished = record->finish;
        record->finish = true;
        if (!wasFinished && record->IADATA && record->IADATA->player) playerJustFinished = true;
    }
    return playerJustFinished;
}

void PositionControl::Rank() {
    // Empty entries go last, finished cars first in the order they crossed, then the race order of the
    // records.
    std::stable_sort(CarrosT->begin(), CarrosT->end(),
                     [this](const engine::Ref<OfficialTimer>& a, const engine::Ref<OfficialTimer>& b) {
                         if (!a) return false;
                         if (!b) return true;
                         const size_t ca = CrossingOf(*a), cb = CrossingOf(*b);
                         if (ca != cb) return ca < cb;
                         return a->CompareTo(b.Get()) < 0;
                     });
    int place = 0;
    for (auto& ref : *CarrosT) {
        if (OfficialTimer* record = ref.Get()) record->position = ++place;
    }
}

void PositionControl::EndRaceForAll(Instanciador& spawner) {
    // Cars still running stop where they are; each total ends at least 1 s behind the car ahead. A car
    // that crossed the line within a frame of the one ahead may read less on its clock: it ties.
    float ahead = -1;
    for (auto& ref : *CarrosT) {
        OfficialTimer* record = ref.Get();
        if (!record) continue;
        const bool crossed = CrossingOf(*record) < crossed_.size();
        record->finish = true;
        if (ahead > 0 && record->TotalTime < ahead) record->TotalTime = crossed ? ahead : ahead + 1;
        ahead = record->TotalTime;
    }
    entrou = true;
    spawner.Finished = true;
}

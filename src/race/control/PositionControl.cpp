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
    const bool playerJustFinished = EndFinishedLaps();
    if (!_positionsLocked) Rank();
    if (spawner->player && spawner->player->finish && !entrou) EndRaceForAll(*spawner);
    if (playerJustFinished) _positionsLocked = true;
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
    // Empty entries go last; the order of the rest is the race order of the records.
    std::stable_sort(CarrosT->begin(), CarrosT->end(),
                     [](const engine::Ref<OfficialTimer>& a, const engine::Ref<OfficialTimer>& b) {
                         if (!a) return false;
                         return !b || a->CompareTo(b.Get()) < 0;
                     });
    int place = 0;
    for (auto& ref : *CarrosT) {
        if (OfficialTimer* record = ref.Get()) record->position = ++place;
    }
}

void PositionControl::EndRaceForAll(Instanciador& spawner) {
    // Cars still running stop where they are; each total ends at least 1 s behind the car ahead.
    float ahead = -1;
    for (auto& ref : *CarrosT) {
        OfficialTimer* record = ref.Get();
        if (!record) continue;
        record->finish = true;
        if (ahead > 0 && record->TotalTime < ahead) record->TotalTime = ahead + 1;
        ahead = record->TotalTime;
    }
    entrou = true;
    spawner.Finished = true;
}

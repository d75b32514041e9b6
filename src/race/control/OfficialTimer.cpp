/*
 * Copies a car's progress into its record each frame, runs the clocks, and ranks records against
 * each other. Once finish is set from outside, OnFrame only reports it to the car and no longer
 * touches the times and progress that CompareTo reads.
 */
#include "race/control/OfficialTimer.h"

#include "core/GlobalInfo.h"
#include "engine/host/Time.h"
#include "engine/scene/Object.h"
#include "race/car/CarAcceleration.h"

void OfficialTimer::OnStart() {
    IADATA = Object().GetComponent<CarAcceleration>();
}

void OfficialTimer::OnFrame() {
    CarAcceleration* car = IADATA.Get();
    if (!car) {
        engine::Object::Destroy(static_cast<engine::Component&>(*this));
        return;
    }
    if (!car->active) return;  // standing on the grid before "StartEngine"
    if (finish) {
        car->finished = true;  // the clocks stand still from here on
        return;
    }
    distancia = car->distancia;
    WaysPassed = car->Wayspassed;
    Lap = car->voltas;
    // Race clocks count real seconds: the race runs at the default time scale.
    if (Lap >= 1) temporeferencia = engine::Time::Delta() / GlobalInfo::DEFAULT_TIME_SCALE;
    if (car->Lapcomplete) {
        car->Lapcomplete = false;
        // A completion flagged in the very frame Lap turns 1 stores 0, still the mark for no best
        // lap, since LapTime has not run yet.
        if (Lap >= 1 && (LapTime < BestLapTime || BestLapTime == 0)) BestLapTime = LapTime;
        LapTime = 0;
    }
    TotalTime += temporeferencia;
    LapTime += temporeferencia;
}

int OfficialTimer::CompareTo(const OfficialTimer* other) const {
    if (!other) return -1;
    if (finish != other->finish) return finish ? -1 : 1;
    if (finish) {
        if (TotalTime == other->TotalTime) return 0;
        return TotalTime < other->TotalTime ? -1 : 1;
    }
    if (Lap != other->Lap) return Lap > other->Lap ? -1 : 1;
    if (WaysPassed != other->WaysPassed) return WaysPassed > other->WaysPassed ? -1 : 1;
    // On the same lap and waypoint, the car with less distance left is ahead: 12 comes before 30.
    if (distancia != other->distancia) return distancia < other->distancia ? -1 : 1;
    return 0;
}

// TEST DOUBLE, for these tests only: the hooks of the car, the guide, the timing record, the spawner
// and the music that the in-race screen reads, doing nothing. The classes' own definitions replace
// this file when they arrive.

#include "race/screens/RaceDoubles.h"

#include "race/car/CarAcceleration.h"
#include "race/car/WayFollow.h"
#include "race/control/Instanciador.h"
#include "race/control/MusicControl.h"
#include "race/control/OfficialTimer.h"

const engine::CallTable& CarAcceleration::Calls() const {
    return engine::CallsOf<CarAcceleration>({});
}
void CarAcceleration::OnStart() {}
void CarAcceleration::OnFrame() {}
void CarAcceleration::OnPhysicsStep() {}

void WayFollow::OnStart() {}
void WayFollow::OnPhysicsStep() {}

int OfficialTimer::CompareTo(const OfficialTimer*) const { return 0; }
void OfficialTimer::OnStart() {}
void OfficialTimer::OnFrame() {}

const engine::CallTable& Instanciador::Calls() const {
    return engine::CallsOf<Instanciador>({});
}
void Instanciador::OnCreate() { _instance = this; }
void Instanciador::OnStart() {}
void Instanciador::OnFrame() {}

void MusicControl::OnCreate() { _instance = this; }
void MusicControl::OnStart() {}
void MusicControl::OnFrame() {}

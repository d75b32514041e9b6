// The spawner's set-up: the player's lane, the music, and the cars on the grid.

#include <algorithm>
#include <string>

#include "core/GlobalInfo.h"
#include "core/Navigation_Intermediate.h"
#include "core/NetworkRecordsHandOff.h"
#include "core/config/Prefabs.h"
#include "engine/host/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "race/car/CarAcceleration.h"
#include "race/control/FollowCar.h"
#include "race/control/InRaceScreen.h"
#include "race/control/Instanciador.h"
#include "race/control/MusicControl.h"
#include "race/control/OfficialTimer.h"

namespace {

/// Computer cars are drawn from the first 16 cars: never a prize car.
constexpr int kComputerCars = 16;
// Range leaves out its upper end, so the draw in Inicia goes up to kMusicTracks + 1 and gives
// "Music1" to "Music4".
constexpr int kMusicTracks = 4;

}  // namespace

bool Instanciador::MiddleLanesOnly() const {
    if (middleLanesAlways) return true;
    return middleLanesEarly && GlobalInfo::difficulty == 1 && GlobalInfo::PositionAt(1, 5) == 0 &&
           GlobalInfo::currentGameMode == GlobalInfo::GameModes::Championship;
}

int Instanciador::ChoosePlayerLane() const {
    // The upper end is exclusive: lanes 1 and 2 here, 0 to 3 below.
    if (MiddleLanesOnly()) return engine::Random::Range(1, 3);
    return engine::Random::Range(0, 4);
}

int Instanciador::DrawComputerCar() const {
    for (;;) {
        // Draws again until the id is free. This ends because prev holds at most 4 ids and 16 can
        // be drawn; a player's car id of 16 or more simply never matches.
        const int id = engine::Random::Range(0, kComputerCars);
        if (std::find(prev.begin(), prev.end(), id) == prev.end()) return id;
    }
}

namespace {

/// Stored choices become indexes of the race: one out of range reads as its default.
void KeepInRange(int& value, int count) {
    // A stored difficulty of 3 with a count of 3 becomes 0. With a count of 0 the value also
    // becomes 0, so an empty carros still fails at SpawnCar's at().
    if (value < 0 || value >= count) value = 0;
}

}  // namespace

void Instanciador::Inicia() {
    // Loading comes first, so that the range checks below work on the stored choices.
    if (!GlobalInfo::PlayerPrefsLoaded) Navigation_Intermediate::LoadAllPlayerPrefsSettings();
    KeepInRange(GlobalInfo::Equipments[0], static_cast<int>(carros.size()));
    KeepInRange(GlobalInfo::difficulty, 3);
    KeepInRange(GlobalInfo::cameraSec, 3);
    // Player-built tracks have no fixed perspective spot.
    if (GlobalInfo::isCustomTrack &&
        GlobalInfo::cameraSec == static_cast<int>(GlobalInfo::CameraMode::PERSPEC)) {
        GlobalInfo::cameraSec = static_cast<int>(GlobalInfo::CameraMode::TOP);
    }
    // A built-in race names no player-built track in its lap-record upload.
    if (!GlobalInfo::isCustomTrack) {
        NetworkRecordsHandOff::idCustomTrack.reset();
        NetworkRecordsHandOff::versionCustomTrack.reset();
    }
    playercar = ChoosePlayerLane();

    const std::string music = "Music" + std::to_string(engine::Random::Range(1, kMusicTracks + 1));
    if (engine::Object* made = Prefabs::Instantiate(music)) {
        // MusicControl reads inst in its OnStart to pick race behaviour, so inst is set right
        // here, on creation.
        if (auto* control = made->GetComponent<MusicControl>()) control->inst = this;
    }

    const int playerCar = GlobalInfo::Equipments[0];
    // The player's id is reserved before any lane is drawn, since lanes below the player's are
    // filled first. With the player on lane 2 in car 7, lanes 0 and 1 cannot draw 7.
    prev[playercar] = playerCar;
    const bool practice = GlobalInfo::currentGameMode == GlobalInfo::GameModes::Practice;
    for (int lane = 0; lane < 4; ++lane) {
        const bool isPlayer = lane == playercar;
        if (!isPlayer && practice) continue;
        int id = playerCar;
        if (!isPlayer) {
            id = DrawComputerCar();
            prev[lane] = id;
        }
        engine::Object& car = SpawnCar(lane, id);
        ingamecars[lane] = car;
        // Stored before WirePlayer runs, which takes the player's record from OficialT[lane].
        OficialT[lane] = car.GetComponent<OfficialTimer>();
        if (isPlayer) WirePlayer(car, lane);
        if (auto* acel = car.GetComponent<CarAcceleration>()) {
            acel->slotNumber = lane;
            acel->Waypoint = Waypoints[lane];
        }
    }
    FindPodium();
}

engine::Object& Instanciador::SpawnCar(int lane, int carId) {
    const engine::Object& spot = posicoes[lane].Required();
    // Templates may wait inactive in the scene; the copy races.
    engine::Object& car = engine::Object::Clone(carros.at(carId).Required());
    car.SetPositionAndRotation(spot.Position(), spot.Rotation());
    // A template without a record gets one here, so Inicia finds a record on each spawned car.
    if (!car.GetComponent<OfficialTimer>()) car.AddComponent<OfficialTimer>();
    car.SetActive(true);
    return car;
}

void Instanciador::WirePlayer(engine::Object& car, int lane) {
    car.SetName(car.Name() + "player");
    player = OficialT[lane];
    auto* acel = car.GetComponent<CarAcceleration>();
    if (acel) {
        acel->player = true;
        acel->carenagem = GlobalInfo::Equipments[0];
    }
    // acel may be null from here on; the camera and the screen are handed it as it is.
    if (FollowCar* cam = Cam.Get()) {
        cam->target = car;
        cam->targetfront = car.FindChild("train");
        cam->targetacel = acel;
    }
    if (InRaceScreen* screen = InRaceScreen::Registered()) screen->TakePlayer(acel, OficialT[lane]);
}

void Instanciador::FindPodium() {
    const char* names[4] = {"First", "Second", "Tird", "Forth"};
    for (int i = 0; i < 4; ++i) {
        // A missing spot is logged and keeps its default position and rotation; the set-up goes
        // on.
        if (const engine::Object* spot = engine::Object::Find(names[i])) {
            SpotPosition[i] = spot->Position();
            spotRotation_[i] = spot->Rotation();
        } else {
            engine::Log::Error("the race scene has no podium spot \"{}\"", names[i]);
        }
    }
}

#pragma once
// Race control's spawner: chooses the player's lane, creates the player's car and up to three computer
// cars on the grid, wires them to the camera and the in-race model, starts the music, holds the start
// until allowed, counts down with beeps, sends "StartEngine", and at the finish parks the cars on the
// podium and calls the results.

#include <array>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "race/control/FollowCar.h"
#include "race/control/OfficialTimer.h"

namespace engine {
class Object;
class AudioSource;
}  // namespace engine

/// The spawner (`Instanciador`); a scene singleton.
class Instanciador : public engine::Behaviour, public engine::SceneSingleton<Instanciador> {
public:
    std::vector<engine::Ref<engine::Object>> carros;        ///< Car templates by car id, 0 to 19.
    std::array<engine::Ref<engine::Object>, 4> posicoes;    ///< Grid spot of each lane.
    std::array<engine::Ref<engine::Object>, 4> Waypoints;   ///< First waypoint of each lane.
    std::array<engine::Ref<engine::Object>, 4> ingamecars;  ///< The cars, by lane; empty where none.
    /// Timing records by lane; the ranking sorts this very list into race order.
    std::vector<engine::Ref<OfficialTimer>> OficialT = std::vector<engine::Ref<OfficialTimer>>(4);
    engine::Ref<OfficialTimer> player;           ///< The player's timing record.
    int playercar = 0;                           ///< The player's lane, 0 to 3.
    std::array<int, 4> prev{-1, -1, -1, -1};     ///< Car ids already on the grid.
    engine::Ref<FollowCar> Cam;                  ///< The race camera.
    engine::Ref<engine::AudioSource> Beep;       ///< The countdown beep.
    bool CanStart = true;                        ///< The countdown may run.
    bool Started = false;                        ///< "StartEngine" has been sent.
    bool Finished = false;                       ///< The race is over; set by the ranking.
    float countdown = 5;                         ///< Countdown value; falls by frame time × 0.125.
    int passby = 0;                              ///< Whole countdown value at which the next beep sounds.
    std::array<engine::Vec3, 4> SpotPosition{};  ///< Podium spots "First", "Second", "Tird", "Forth".
    /// The player always starts on one of the two middle lanes; set by the scene (track 9).
    bool middleLanesAlways = false;
    /// In the championship at Normal the player starts on a middle lane until track 5 was placed there;
    /// set by the scene (tracks 0 and 1).
    bool middleLanesEarly = false;

    /// Lets the countdown run and shows the start lights.
    void SetCanStart();
    /// Spawns the cars (once, when the scene starts).
    void Inicia();
    /// Whether the player starts on one of the two middle lanes, as the scene's flags and the progress say.
    bool MiddleLanesOnly() const;

    const engine::CallTable& Calls() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    /// The player's lane, 0 to 3.
    int ChoosePlayerLane() const;
    /// A computer car id from 0 to 15 that is not on the grid yet.
    int DrawComputerCar() const;
    /// Copies the car template `carId` onto the grid spot of `lane`, with its timing record.
    engine::Object& SpawnCar(int lane, int carId);
    /// Hands the player's car to the camera and the in-race model.
    void WirePlayer(engine::Object& car, int lane);
    /// The podium spots, from the scene objects "First", "Second", "Tird" and "Forth".
    void FindPodium();
    void CountDown();
    /// Every frame after the finish: cars parked on the podium in race order, results called.
    void ParkOnPodium();

    std::array<engine::Quat, 4>
        spotRotation_{};  ///< Rotation of each podium spot; every car takes the first's.
};

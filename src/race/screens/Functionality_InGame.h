#pragma once
// The model half of the in-race screen: the player's car and timing record, handed over by race control,
// and the throttle, turned into the car's pull every physics step.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "race/car/CarAcceleration.h"
#include "race/control/OfficialTimer.h"

/// The in-race model (`Functionality_InGame`); a scene singleton.
class Functionality_InGame : public engine::Behaviour, public engine::SceneSingleton<Functionality_InGame> {
public:
    engine::Ref<OfficialTimer> playerCarData;        ///< The player's timing record.
    engine::Ref<CarAcceleration> playerCarMechanic;  ///< The player's car.
    float currentCarAccel = 0;                       ///< Throttle, 0 to 1.

    /// Puts a started car back on its slot.
    void ReslotCar();
    /// Starts the lap-record upload and shows the sent panel at once.
    void SendRecord();
    /// Chooses the scene after the race and leaves through the loading scene.
    void NextTrack();
    /// Coins for a new best lap on a built-in track.
    int EarnedCoinsByGameLevel() const { return 2000; }

    const engine::CallTable& Calls() const override;
    void OnCreate() override;
    void OnPhysicsStep() override;
};

/// A second model of the same shape whose operations do nothing (`Functionality_TestTrack`).
class Functionality_TestTrack : public engine::Behaviour,
                                public engine::SceneSingleton<Functionality_TestTrack> {
public:
    void StartRace() {}

    void OnCreate() override { Claim(*this); }
};

#pragma once
// RecordedEvent: one sample of a recorded ghost run, one per physics step of the recorded race.

#include "engine/math/Math.h"

struct RecordedEvent {
    /// What the sample records; only car movement is recorded today.
    enum class RecordActions { playerMovement = 0, crateCollision = 1, createPoster = 2 };
    /// The highest RecordActions value; a number above it from the server reads as playerMovement.
    static constexpr int LAST_ACTION = 2;

    RecordActions recordedAction = RecordActions::playerMovement;
    float time = 0;            ///< Real seconds since the recording started.
    engine::Vec3 position{0};  ///< The car's world position.
    engine::Vec3 rotation{0};  ///< The car's local Euler angles, degrees.
};

#pragma once
// The vertical stick as the player's throttle: the in-race screen drives the car from a reading past
// the dead zone, and the race's autopilot pushes the stick just past it for the least throttle.

/// The throttle stick's reading (`Navigation_InGame::AccelerateCar` reads "Left Stick Vertical").
struct ThrottleStick {
    static constexpr float kDeadZone = -0.0645f;  ///< A vertical stick below this accelerates.
};

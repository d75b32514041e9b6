#pragma once
// Test doubles of the car, the guide and the in-race screen, whose real code lives elsewhere: only the
// few members race control calls, each doing the least that shows it was called.

namespace engine {
class Object;
}
class CarAcceleration;

namespace doubles {

/// Puts a car on `object`. Made here, where the wheel colliders' type is complete.
CarAcceleration& AddCar(engine::Object& object);

inline int initializeInGameCalls = 0;  ///< Navigation_InGame::InitializeInGame.
inline int callEndGameCalls = 0;       ///< Navigation_InGame::CallEndGame.
inline bool wheelsOnGround = true;     ///< What AnyWheelOnGround answers.
inline int startEngineCalls = 0;       ///< CarAcceleration::StartEngine, all cars.

inline void Reset() {
    initializeInGameCalls = 0;
    callEndGameCalls = 0;
    wheelsOnGround = true;
    startEngineCalls = 0;
}

}  // namespace doubles

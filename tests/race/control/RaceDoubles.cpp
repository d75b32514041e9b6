// Test doubles: the car starts its engine when told; the screen counts its calls.

#include "RaceDoubles.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "race/control/OfficialTimer.h"

#if __has_include("engine/physics/WheelCollider.h")
#include "engine/physics/WheelCollider.h"
#else
namespace engine {
/// Stands in for the engine's wheel collider until it exists: the car only holds handles to it here.
class WheelCollider : public Component {};
}  // namespace engine
#endif
#include "race/car/CarAcceleration.h"
#include "race/car/WayFollow.h"
#include "race/control/FollowCar.h"
#include "race/screens/Functionality_InGame.h"
#include "race/screens/Navigation_InGame.h"

const engine::CallTable& CarAcceleration::Calls() const {
    return engine::CallsOf<CarAcceleration>({{"StartEngine", &CarAcceleration::StartEngine}}, &Behaviour::Calls());
}
void CarAcceleration::StartEngine() {
    active = true;
    ++doubles::startEngineCalls;
}
void CarAcceleration::OnStart() {}
void CarAcceleration::OnFrame() {}
void CarAcceleration::OnPhysicsStep() {}

void WayFollow::OnStart() {}
void WayFollow::OnPhysicsStep() {}

const engine::CallTable& Functionality_InGame::Calls() const { return Behaviour::Calls(); }
void Functionality_InGame::OnCreate() { _instance = this; }
void Functionality_InGame::OnPhysicsStep() {}

void Navigation_InGame::OnCreate() { _instance = this; }
void Navigation_InGame::InitializeInGame() { ++doubles::initializeInGameCalls; }
void Navigation_InGame::CallEndGame() { ++doubles::callEndGameCalls; }

CarAcceleration& doubles::AddCar(engine::Object& object) { return object.AddComponent<CarAcceleration>(); }

bool AnyWheelOnGround(const CarAcceleration&) { return doubles::wheelsOnGround; }

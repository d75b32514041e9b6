#pragma once
// TEST DOUBLE, for these tests only: the two types that the car's and the spawner's headers name but
// that are not in this tree yet (the wheel collider and the race camera), as empty components, so that
// a test can make a car and a spawner. Drop this file when the real ones arrive.

#include "engine/audio/AudioSource.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class WheelCollider : public Component {};
}  // namespace engine
class FollowCar : public engine::Behaviour {};

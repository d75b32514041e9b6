#pragma once
// A wheel mount of a car template: when its scene starts it puts on the wheel model that the car's own
// wheels would wear, at the mount's pose and under it.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class CarAcceleration;

/// The wheel mount (`RodaChoose`).
class RodaChoose : public engine::Behaviour {
public:
    engine::Ref<CarAcceleration> acelerae;  ///< The car whose wheels are matched; none: a computer car's.

    void OnStart() override;
};

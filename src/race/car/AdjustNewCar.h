#pragma once
// A display car model's adjuster: the garages and menus hide its wheels or its flares through it, and
// the car model display asks it whether it may move the wheels.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

/// The display car's adjuster (`AdjustNewCar`).
class AdjustNewCar : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> wheels;  ///< The model's wheel objects; may be empty.
    engine::Ref<engine::Object> flares;               ///< The exhaust flares' object, or none.
    bool canAdjustCar = true;  ///< false: the car model display leaves the wheels where they stand.

    /// Hides every wheel object.
    void DisableWheels();
    /// Shows the flares when `enableFlare`, hides them otherwise.
    void EnableFlares(bool enableFlare);
};

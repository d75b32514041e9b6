#pragma once
// What the newer garage asks of the 3D car model display it shares with the menus: fitting a wheel model
// on a car body. The display registers itself while it lives; without one the body keeps its wheels.

#include "engine/scene/Seam.h"

class CarSetupItem;

/// The car model display as the garage sees it.
class CarModelDisplay : public engine::Seam<CarModelDisplay> {
public:
    virtual ~CarModelDisplay() = default;

    /// Fits copies of wheel model `wheelIdx` in the places of `car`'s wheels (`SetWheel`).
    virtual void SetWheel(int wheelIdx, CarSetupItem& car) = 0;
};

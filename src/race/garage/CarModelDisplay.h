#pragma once
// What the newer garage asks of the 3D car model display it shares with the menus: fitting a wheel model
// on a car body. The display registers itself while it lives; without one the body keeps its wheels.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class CarSetupItem;

/// The car model display as the garage sees it.
class CarModelDisplay {
public:
    virtual ~CarModelDisplay() = default;

    /// Fits copies of wheel model `wheelIdx` in the places of `car`'s wheels (`SetWheel`).
    virtual void SetWheel(int wheelIdx, CarSetupItem& car) = 0;

    /// The registered display; nullptr when none registered or its behaviour was destroyed.
    static CarModelDisplay* Registered() { return owner_ ? registered_ : nullptr; }
    /// Registers `display`, which lives as long as its behaviour `owner`; replaces any other.
    static void Register(engine::Behaviour& owner, CarModelDisplay& display) {
        owner_ = &owner;
        registered_ = &display;
    }

private:
    static inline engine::Ref<engine::Behaviour> owner_;   ///< The display's behaviour.
    static inline CarModelDisplay* registered_ = nullptr;  ///< Read only while `owner_` lives.
};

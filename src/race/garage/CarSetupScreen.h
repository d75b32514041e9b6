#pragma once
// What the newer garage's model asks of its screen: the screen sits above the model and drives it; the
// model reaches it only through this. Without a registered screen nothing is refreshed and the browsed car
// stands for the last browsed one.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

/// The garage screen as its model sees it; the screen registers itself while it lives.
class CarSetupScreen {
public:
    virtual ~CarSetupScreen() = default;

    /// Shows the coins, the current item and its status again (`UpdateInterface`).
    virtual void UpdateInterface() = 0;
    /// The car last browsed in the car tab (`lastCarSelected`), the page that tab opens on.
    virtual int LastCarSelected() const = 0;
    virtual void SetLastCarSelected(int carId) = 0;

    /// The registered screen; nullptr when none registered or its behaviour was destroyed.
    static CarSetupScreen* Registered() { return owner_ ? registered_ : nullptr; }
    /// Registers `screen`, which lives as long as its behaviour `owner`; replaces any other.
    static void Register(engine::Behaviour& owner, CarSetupScreen& screen) {
        owner_ = &owner;
        registered_ = &screen;
    }

private:
    static inline engine::Ref<engine::Behaviour> owner_;  ///< The screen's behaviour.
    static inline CarSetupScreen* registered_ = nullptr;  ///< Read only while `owner_` lives.
};

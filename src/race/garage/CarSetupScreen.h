#pragma once
// What the newer garage's model asks of its screen: the screen sits above the model and drives it; the
// model reaches it only through this. Without a registered screen nothing is refreshed and the browsed car
// stands for the last browsed one.

#include "engine/scene/Seam.h"

/// The garage screen as its model sees it; the screen registers itself while it lives.
class CarSetupScreen : public engine::Seam<CarSetupScreen> {
public:
    virtual ~CarSetupScreen() = default;

    /// Shows the coins, the current item and its status again (`UpdateInterface`).
    virtual void UpdateInterface() = 0;
    /// The car last browsed in the car tab (`lastCarSelected`), the page that tab opens on.
    virtual int LastCarSelected() const = 0;
    virtual void SetLastCarSelected(int carId) = 0;
};

#pragma once
// The intro's four waiting cars as the intro sees them. The cars' behaviour (`IntroStartCars`) belongs to
// race control, above the core, and derives from this; the intro only tells them when they may go.

#include "engine/scene/Component.h"

/// What the intro asks of its cars.
class IntroCarsStarter : public engine::Behaviour {
public:
    /// The cars may start: in their next frame each gets "StartEngine", once.
    virtual void SetCanStart() = 0;
};

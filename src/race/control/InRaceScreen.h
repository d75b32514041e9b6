#pragma once
// What race control asks of the in-race screen. The screen sits above race control and reads it; race
// control reaches the screen only through this and never includes the screen's headers; without a
// registered screen it runs the race alone.

#include "engine/scene/Ref.h"
#include "engine/scene/Seam.h"

class CarAcceleration;
class OfficialTimer;

/// The in-race screen as race control sees it; the screen registers itself while it lives.
class InRaceScreen : public engine::Seam<InRaceScreen> {
public:
    virtual ~InRaceScreen() = default;

    /// The fly-over runs: the HUD's pop-up layer stays out of its pictures.
    virtual void HideHudDuringFlyOver() = 0;
    /// The fly-over is over: the HUD comes in and the screen sets itself up for the race.
    virtual void BeginHud() = 0;
    /// The countdown may run: the start lights come on.
    virtual void ShowStartLights() = 0;
    /// The race is over and the cars stand on the podium; called every frame from then on, and the screen
    /// acts on its first call only.
    virtual void ShowResults() = 0;
    /// The player's car and timing record, once they stand on the grid; `car` may be absent.
    virtual void TakePlayer(CarAcceleration* car, engine::Ref<OfficialTimer> record) = 0;
};

#pragma once
// What the two splash scenes share: a clock of unscaled frame time and the hand-over to the
// starting-database scene.

#include "core/startup/CameraFade.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class SplashClock : public engine::Behaviour {
public:
    engine::Ref<CameraFade> fadeScript;  ///< The overlay of the scene.
    bool isFading = false;               ///< A fade to black of the current phase has been started.
    float count = 0;                     ///< Seconds in the current phase, unscaled.

protected:
    /// Adds this frame's unscaled time to `count`; the last step of every frame.
    void ClockStep();
    /// Starts the fade to opaque black of the current phase.
    void FadeToBlack(float seconds);
    /// Names "Intro_pc" as the starting-database scene's next scene and loads that scene.
    static void HandOver();
};

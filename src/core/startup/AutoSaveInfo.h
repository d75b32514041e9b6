#pragma once
// The auto-save notice scene: the notice for a fixed time, a fade to black, then the
// starting-database scene. It takes no taps and does not touch the save store.

#include "core/startup/SplashClock.h"

class AutoSaveInfo : public SplashClock {
public:
    void OnFrame() override;
};

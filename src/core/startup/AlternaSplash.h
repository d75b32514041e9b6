#pragma once
// The splash scene: an optional sponsor splash, then the maker's splash, each ended early by a tap
// and left through a fade to black; then the starting-database scene.

#include "core/startup/SplashClock.h"
#include "engine/scene/Object.h"

class AlternaSplash : public SplashClock {
public:
    engine::Ref<engine::Object> tapjoySplash;   ///< The sponsor's splash; empty when there is none.
    engine::Ref<engine::Object> mardekoSplash;  ///< The maker's splash.

    void OnStart() override;
    void OnFrame() override;

private:
    void SponsorPhase(bool tapped);
    void MakerPhase(bool tapped);
};

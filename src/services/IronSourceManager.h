#pragma once
// The ad wrapper: one object that survives scene changes and asks the ad SDK for an interstitial
// after each race. The first instance registers itself; later ones remove themselves.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"

/// The ad-mediation wrapper (`IronSourceManager`).
class IronSourceManager : public engine::Behaviour, public engine::SceneSingleton<IronSourceManager> {
public:
    /// The registered wrapper, else the first one found in the loaded scenes; nullptr when none.
    static IronSourceManager* Instance();

    /// Asks the SDK to show an interstitial; when none is ready it logs so and asks anyway. Without
    /// an ad SDK it does nothing.
    void ShowInterstitial();

    void OnCreate() override;
};

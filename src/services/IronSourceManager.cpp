/*
 * Finds the ad wrapper and passes interstitial requests on to the ad SDK. `OnCreate` claims the
 * singleton slot; while nothing is registered, `Instance` falls back to searching the root objects
 * of the current world and their children.
 */
#include "services/IronSourceManager.h"

#include "engine/host/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Sdks.h"

IronSourceManager* IronSourceManager::Instance() {
    if (IronSourceManager* registered = SceneSingleton::Instance()) return registered;
    for (const auto& root : engine::World::Current().Roots()) {
        if (auto* found = root->GetComponentInChildren<IronSourceManager>()) return found;
    }
    return nullptr;
}

void IronSourceManager::OnCreate() {
    Claim(*this);
}

void IronSourceManager::ShowInterstitial() {
    engine::sdk::Ads* ads = engine::sdk::Sdks::Current().ads;
    if (!ads) return;
    if (!ads->InterstitialReady()) engine::Log::Info("Interstitial is not available.");
    ads->ShowInterstitial();
}

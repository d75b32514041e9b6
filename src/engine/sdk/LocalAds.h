#pragma once
// Ads without an ad network: an interstitial "loads" and "shows" at once and is closed on the next
// frame, a rewarded video pays 1 "Reward", and every impression earns nothing.

#include <string>

#include "engine/sdk/Ads.h"
#include "engine/sdk/Dispatcher.h"

namespace engine::sdk {

class LocalAds final : public Ads {
public:
    explicit LocalAds(MainThreadDispatcher& dispatcher) : replies_(dispatcher) {}

    void ValidateIntegration() override;
    void Init(std::string_view appKey) override;
    void LoadInterstitial() override;
    bool InterstitialReady() const override { return interstitialReady_; }
    void ShowInterstitial() override;
    bool RewardedVideoAvailable() const override { return rewardedAvailable_; }
    void ShowRewardedVideo() override;
    void SetPaused(bool paused) override { paused_ = paused; }

    /// Impressions so far.
    int Impressions() const { return impressions_; }
    bool Paused() const { return paused_; }

private:
    void Event(AdEvent event);
    void Fail(AdFailure failure, int code, std::string description);
    void Impression(std::string adUnit, std::string placement);

    Replies replies_;
    bool initialized_ = false;
    bool loading_ = false;
    bool interstitialReady_ = false;
    bool rewardedAvailable_ = false;
    bool paused_ = false;
    int impressions_ = 0;
};

}  // namespace engine::sdk

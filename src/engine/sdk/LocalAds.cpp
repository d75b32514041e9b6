/*
 * Plays the part of an ad SDK by changing a few flags and queuing the listener calls through
 * replies_, so each answer comes from the dispatcher at a later frame's start. Init makes rewarded
 * videos available, and a load must be answered before an interstitial can show. The listener is
 * looked up when an answer runs, so one set after the request still receives it.
 */
#include "engine/sdk/LocalAds.h"

#include "engine/host/Log.h"

namespace engine::sdk {
namespace {
// Error codes in the style of mediation SDKs; nothing reads them but the log.
constexpr int kNotStarted = 508;
constexpr int kNothingLoaded = 509;
}  // namespace

void LocalAds::ValidateIntegration() {
    Log::Info("ads: local stand-in, nothing to integrate");
}

void LocalAds::Init(std::string_view appKey) {
    Log::Info("ads: starting the local stand-in for app key \"{}\"", appKey);
    replies_.Later([this] {
        initialized_ = true;
        Event(AdEvent::Initialized);
        // Set after the Initialized event, so a listener asking for a rewarded video inside that
        // event is still refused.
        rewardedAvailable_ = true;
        if (Listener().onRewardedAvailability) Listener().onRewardedAvailability(true);
    });
}

void LocalAds::LoadInterstitial() {
    // A load asked for while one is waiting adds no second answer; both requests share the first.
    if (loading_) return;
    loading_ = true;
    replies_.Later([this] {
        // Cleared before either outcome is reported, so the listener can ask for another load from
        // inside its callback.
        loading_ = false;
        // Tested when the answer runs, not when the load is asked for: Init followed by
        // LoadInterstitial in one frame succeeds, because Init's answer is queued first.
        if (!initialized_) return Fail(AdFailure::InterstitialLoad, kNotStarted, "the SDK has not started");
        interstitialReady_ = true;
        Event(AdEvent::InterstitialReady);
    });
}

void LocalAds::ShowInterstitial() {
    if (!interstitialReady_) {
        replies_.Later(
            [this] { Fail(AdFailure::InterstitialShow, kNothingLoaded, "no interstitial is loaded"); });
        return;
    }
    // Used up at once rather than in the answer, so a second show in the same frame fails instead
    // of showing one load twice.
    interstitialReady_ = false;
    Log::Info("ads: a local interstitial shows");
    replies_.Later([this] {
        Event(AdEvent::InterstitialOpened);
        Event(AdEvent::InterstitialShowSucceeded);
        Impression("interstitial", "DefaultInterstitial");
        Event(AdEvent::InterstitialClosed);
    });
}

void LocalAds::ShowRewardedVideo() {
    if (!rewardedAvailable_) {
        replies_.Later(
            [this] { Fail(AdFailure::RewardedShow, kNothingLoaded, "no rewarded video is available"); });
        return;
    }
    Log::Info("ads: a local rewarded video shows");
    // rewardedAvailable_ stays set, so videos can be shown again without a load.
    replies_.Later([this] {
        Event(AdEvent::RewardedOpened);
        Event(AdEvent::RewardedStarted);
        Impression("rewarded_video", "DefaultRewardedVideo");
        Event(AdEvent::RewardedEnded);
        if (Listener().onRewarded) Listener().onRewarded({.name = "Reward", .amount = 1});
        Event(AdEvent::RewardedClosed);
    });
}

void LocalAds::Event(AdEvent event) {
    if (Listener().onEvent) Listener().onEvent(event);
}

void LocalAds::Fail(AdFailure failure, int code, std::string description) {
    if (Listener().onFailure)
        Listener().onFailure(failure, {.code = code, .description = std::move(description)});
}

void LocalAds::Impression(std::string adUnit, std::string placement) {
    // Counted even when no listener takes the record; the first auction id is "local-1".
    ++impressions_;
    const AdImpression impression{.adNetwork = "local",
                                  .adUnit = std::move(adUnit),
                                  .auctionId = "local-" + std::to_string(impressions_),
                                  .placement = std::move(placement),
                                  .instanceName = "Local",
                                  .instanceId = "0",
                                  .precision = "exact",
                                  .revenue = 0.0};
    if (Listener().onImpression) Listener().onImpression(impression);
}

}  // namespace engine::sdk

#pragma once
// The ad-mediation SDK as the game uses it: started with the app's key, one interstitial loaded
// ahead and shown on demand, rewarded videos, and an impression record for every ad shown.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

struct AdError {
    int code = 0;
    std::string description;
};

/// What a rewarded video pays.
struct AdReward {
    std::string name;
    int amount = 0;
};

/// The SDK's record of one ad shown.
struct AdImpression {
    std::string adNetwork;  ///< The network that served the ad.
    std::string adUnit;     ///< The ad format: "interstitial", "rewarded_video", ...
    std::string auctionId;
    std::string country;
    std::string abGroup;
    std::string segmentName;
    std::string placement;
    std::string instanceName;
    std::string instanceId;
    std::string precision;                  ///< How the revenue was found: "exact", "estimated", ...
    std::optional<double> revenue;          ///< US dollars for this impression.
    std::optional<double> lifetimeRevenue;  ///< US dollars over the user's life.
    std::optional<int> conversionValue;
};

enum class AdEvent {
    Initialized,
    InterstitialReady,
    InterstitialOpened,
    InterstitialShowSucceeded,
    InterstitialClicked,
    InterstitialClosed,
    RewardedOpened,
    RewardedStarted,
    RewardedEnded,
    RewardedClosed,
};

enum class AdFailure { InterstitialLoad, InterstitialShow, RewardedShow };

/// Where the SDK's answers go; each arrives on the game's thread at the start of a later frame.
struct AdListener {
    std::function<void(AdEvent)> onEvent;
    std::function<void(AdFailure, const AdError&)> onFailure;
    std::function<void(const AdImpression&)> onImpression;
    std::function<void(bool available)> onRewardedAvailability;
    std::function<void(const AdReward&)> onRewarded;
    std::function<void(const AdReward&)> onRewardedClicked;
};

class Ads {
public:
    virtual ~Ads() = default;

    void SetListener(AdListener listener) { listener_ = std::move(listener); }

    /// Checks the SDK's set-up and logs what it finds.
    virtual void ValidateIntegration() = 0;
    /// Starts the SDK; answers Initialized.
    virtual void Init(std::string_view appKey) = 0;
    /// Answers InterstitialReady, or an InterstitialLoad failure.
    virtual void LoadInterstitial() = 0;
    /// Whether a loaded interstitial waits to be shown.
    virtual bool InterstitialReady() const = 0;
    /// Answers opened, show succeeded, the impression and closed; or an InterstitialShow failure.
    virtual void ShowInterstitial() = 0;
    virtual bool RewardedVideoAvailable() const = 0;
    /// Answers opened, started, ended, the reward, the impression and closed; or a RewardedShow failure.
    virtual void ShowRewardedVideo() = 0;
    /// The application went to the background (true) or came back.
    virtual void SetPaused(bool paused) = 0;

protected:
    const AdListener& Listener() const { return listener_; }

private:
    AdListener listener_;
};

}  // namespace engine::sdk

#pragma once
// BannerManager: the facade of an earlier banner-ad integration. The game shows no banners any more,
// but the loading scenes still hide one on every scene change, so the facade stays and does nothing.

class BannerManager {
public:
    /// The single facade, made on first use and kept for the process.
    static BannerManager& GetInstance();

    /// Hides the banner: there is none, so nothing happens.
    void HideBannerAd() {}

private:
    BannerManager() = default;
};

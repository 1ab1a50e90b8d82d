#pragma once

#include <optional>
#include <string>

#include "game/services/AdSdkSubscriptions.h"
#include "game/services/IAdsCallbacks.h"
#include "platform/ads/AdMediationSDK.h"

namespace hm::game::TWPlugins::TWFramework::AdsImplementations {

// The banner side of the mediation SDK.
class TWIronSourceBannerAd {
public:
    explicit TWIronSourceBannerAd(IAdsCallbacks* callbacks);
    TWIronSourceBannerAd(const TWIronSourceBannerAd&) = delete;
    TWIronSourceBannerAd& operator=(const TWIronSourceBannerAd&) = delete;

    // A banner has loaded and was not destroyed or failed since.
    bool isBannerLoaded = false;
    IAdsCallbacks* adsCallbacks;

    void LoadBanner(platform::AdMediationSDK::BannerSize size, platform::AdMediationSDK::BannerPosition position,
                    const std::string& placementName);
    // A banner of a custom size in pixels.
    void LoadBanner(int width, int height, platform::AdMediationSDK::BannerPosition position,
                    const std::optional<std::string>& placementName);
    void ShowBanner();
    void CloseBanner();
    void DestroyBanner();
    bool IsBannerPlacementCapped(const std::string& placementName) const;

private:
    AdSdkSubscriptions subscriptions_;
};

} // namespace hm::game::TWPlugins::TWFramework::AdsImplementations

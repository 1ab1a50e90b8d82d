/*
 * Sets the common operations for driving one ad network: initialise it with the receiver of its
 * events, then load, query and show each kind of ad. Banners and interstitials take their
 * placement when loading, while rewarded videos have a separate setter for it.
 */
#pragma once

#include <string>

#include "game/services/TWAds.h"

namespace hm::game::TWPlugins::TWFramework::Ads {

// What an ad network offers the game. A failing operation throws; the framework catches and logs it.
class IAdsController {
public:
    virtual ~IAdsController() = default;

    virtual bool Initialize(TWAds* callbacks) = 0;
    virtual void ShowBanner() = 0;
    // The nested enums need the full TWAds definition, so a forward declaration would not be
    // enough for this header.
    virtual void LoadBanner(TWAds::BannerSize size, TWAds::BannerPosition position, const std::string& placementName) = 0;
    virtual bool IsBannerLoaded() = 0;
    virtual void CloseBanner() = 0;
    virtual void LoadInterstitial(const std::string& placement) = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void CloseRewardedVideo() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ApplicationPause(bool isPaused) = 0;
    virtual void SetPersonalizedAdsConsent(bool consent) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetRewardedVideoPlacement(const std::string& placement) = 0;
};

} // namespace hm::game::TWPlugins::TWFramework::Ads

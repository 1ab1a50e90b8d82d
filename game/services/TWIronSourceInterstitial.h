#pragma once

#include <string>

#include "game/services/AdSdkSubscriptions.h"
#include "game/services/IAdsCallbacks.h"

namespace hm::game::TWPlugins::TWFramework::AdsImplementations {

// The interstitial side of the mediation SDK.
class TWIronSourceInterstitial {
public:
    explicit TWIronSourceInterstitial(IAdsCallbacks* callbacks);
    TWIronSourceInterstitial(const TWIronSourceInterstitial&) = delete;
    TWIronSourceInterstitial& operator=(const TWIronSourceInterstitial&) = delete;

    // The placement of the next show; empty plays the SDK's default placement.
    std::string placement;
    IAdsCallbacks* adsCallbacks;

    void LoadInterstitial(const std::string& placementName);
    bool IsInterstitialLoaded() const;
    void ShowInterstitial();
    void ShowInterstitial(const std::string& placementName);
    bool IsInterstitialPlacementCapped(const std::string& placementName) const;

private:
    AdSdkSubscriptions subscriptions_;
};

} // namespace hm::game::TWPlugins::TWFramework::AdsImplementations

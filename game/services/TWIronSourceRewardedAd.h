#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/services/AdSdkSubscriptions.h"
#include "game/services/IAdsCallbacks.h"

namespace hm::game::TWPlugins::TWFramework::AdsImplementations {

// The rewarded-video side of the mediation SDK: it reports availability, play, reward and close.
// The SDK fills rewarded videos by itself, so nothing here loads one.
class TWIronSourceRewardedAd {
public:
    explicit TWIronSourceRewardedAd(IAdsCallbacks* callbacks);
    TWIronSourceRewardedAd(const TWIronSourceRewardedAd&) = delete;
    TWIronSourceRewardedAd& operator=(const TWIronSourceRewardedAd&) = delete;

    IAdsCallbacks* adsCallbacks;
    // The placement of the next show; none or empty plays the SDK's default placement.
    std::optional<std::string> placementName;

    void SetPlacement(const std::string& placement);
    void ShowRewardedVideo();
    bool IsRewardedVideoAvailable() const;
    bool IsRewardedVideoPlacementCapped(const std::string& placement) const;
    bool SetDynamicUserId(const std::string& dynamicUserID);
    // Reports the SDK's current availability.
    void ReportAvailability();

private:
    AdSdkSubscriptions subscriptions_;
};

} // namespace hm::game::TWPlugins::TWFramework::AdsImplementations

/*
 * Relays the mediation SDK's rewarded-video events to IAdsCallbacks and passes the game's queries
 * and show requests to the SDK. The constructor subscribes to everything at once; from then on
 * availability arrives by notification, or on demand through ReportAvailability. Handlers use
 * adsCallbacks untested, so it must be valid for as long as the subscriptions are.
 */
#include "game/services/TWIronSourceRewardedAd.h"

#include "platform/ads/AdMediationSDK.h"

namespace hm::game::TWPlugins::TWFramework::AdsImplementations {

using SDK = platform::AdMediationSDK;

TWIronSourceRewardedAd::TWIronSourceRewardedAd(IAdsCallbacks* callbacks) : adsCallbacks(callbacks) {
    auto& n = SDK::notifications();
    subscriptions_.add(n.rewardedVideoAvailabilityChanged,
                       [this](bool available) { adsCallbacks->CallIsRewardedVideoAdAvailable(available); });
    subscriptions_.add(n.rewardedVideoOpened, [this] { adsCallbacks->CallRewardedVideoAdOpened(); });
    subscriptions_.add(n.rewardedVideoStarted, [this] { adsCallbacks->CallRewardedVideoAdStarted(); });
    subscriptions_.add(n.rewardedVideoEnded, [this] { adsCallbacks->CallRewardedVideoAdEnded(); });
    subscriptions_.add(n.rewardedVideoRewarded, [this](SDK::Placement p) {
        adsCallbacks->CallRewardedVideoAdRewarded(p.rewardAmount, p.rewardName);
    });
    subscriptions_.add(n.rewardedVideoClosed, [this] { adsCallbacks->CallRewardedVideoAdClose(); });
    subscriptions_.add(n.rewardedVideoShowFailed,
                       [this](SDK::Error e) { adsCallbacks->CallRewardedVideoAdShowFailed(e.description); });
}

// The report that follows gives listeners an availability at once, without waiting for the SDK to
// signal a change. It covers rewarded video in general, not this placement's cap.
void TWIronSourceRewardedAd::SetPlacement(const std::string& placement) {
    placementName = placement;
    ReportAvailability();
}

void TWIronSourceRewardedAd::ShowRewardedVideo() {
    // Unset and empty are tested apart because dereferencing an empty optional is undefined; both
    // lead to the overload without a placement.
    if (placementName && !placementName->empty()) SDK::showRewardedVideo(*placementName);
    else SDK::showRewardedVideo();
}

bool TWIronSourceRewardedAd::IsRewardedVideoAvailable() const { return SDK::isRewardedVideoAvailable(); }

bool TWIronSourceRewardedAd::IsRewardedVideoPlacementCapped(const std::string& placement) const {
    return SDK::isRewardedVideoPlacementCapped(placement);
}

bool TWIronSourceRewardedAd::SetDynamicUserId(const std::string& dynamicUserID) {
    return SDK::setDynamicUserId(dynamicUserID);
}

void TWIronSourceRewardedAd::ReportAvailability() {
    adsCallbacks->CallIsRewardedVideoAdAvailable(SDK::isRewardedVideoAvailable());
}

} // namespace hm::game::TWPlugins::TWFramework::AdsImplementations

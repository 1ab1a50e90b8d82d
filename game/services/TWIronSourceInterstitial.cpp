/*
 * Drives interstitial ads: loads and shows go to the SDK, and its notifications come back as calls
 * on the callback sink. The placement given with a load is only remembered and takes effect at the
 * next show without a name. Readiness is asked of the SDK each time, so there is no flag to keep
 * in step.
 */
#include "game/services/TWIronSourceInterstitial.h"

#include "platform/ads/AdMediationSDK.h"

namespace hm::game::TWPlugins::TWFramework::AdsImplementations {

using SDK = platform::AdMediationSDK;

TWIronSourceInterstitial::TWIronSourceInterstitial(IAdsCallbacks* callbacks) : adsCallbacks(callbacks) {
    auto& n = SDK::notifications();
    subscriptions_.add(n.interstitialReady,
                       [this] { adsCallbacks->CallInterstitialAdReady(SDK::isInterstitialReady()); });
    // Load and show failures share one callback and differ only in the prefix: a description "no
    // fill" arrives as "Failed on load: no fill".
    subscriptions_.add(n.interstitialLoadFailed, [this](SDK::Error e) {
        adsCallbacks->CallInterstitialAdFailed("Failed on load: " + e.description);
    });
    subscriptions_.add(n.interstitialShowFailed, [this](SDK::Error e) {
        adsCallbacks->CallInterstitialAdFailed("Failed on show: " + e.description);
    });
    subscriptions_.add(n.interstitialOpened, [this] { adsCallbacks->CallInterstitialAdStarted(); });
    subscriptions_.add(n.interstitialClosed, [this] { adsCallbacks->CallInterstitialAdClose(); });
}

void TWIronSourceInterstitial::LoadInterstitial(const std::string& placementName) {
    placement = placementName;
    SDK::loadInterstitial();
}

bool TWIronSourceInterstitial::IsInterstitialLoaded() const { return SDK::isInterstitialReady(); }

void TWIronSourceInterstitial::ShowInterstitial() {
    // With no placement remembered, the SDK's overload without a name is used rather than passing
    // it an empty one.
    if (!placement.empty()) SDK::showInterstitial(placement);
    else SDK::showInterstitial();
}

// The name counts for this show only; the remembered placement is neither read nor changed.
void TWIronSourceInterstitial::ShowInterstitial(const std::string& placementName) {
    SDK::showInterstitial(placementName);
}

bool TWIronSourceInterstitial::IsInterstitialPlacementCapped(const std::string& placementName) const {
    return SDK::isInterstitialPlacementCapped(placementName);
}

} // namespace hm::game::TWPlugins::TWFramework::AdsImplementations

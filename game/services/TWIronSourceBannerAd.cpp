/*
 * Passes banner calls to the mediation SDK and turns the SDK's banner notifications into calls on
 * the callback sink. The constructor subscribes, and from then on the outcome of a load arrives
 * through those notifications, which also keep the loaded flag up to date.
 */
#include "game/services/TWIronSourceBannerAd.h"

namespace hm::game::TWPlugins::TWFramework::AdsImplementations {

using SDK = platform::AdMediationSDK;

// The sink is neither owned nor checked for null, and the handlers hold this, so both objects must
// stay in place while notifications can arrive.
TWIronSourceBannerAd::TWIronSourceBannerAd(IAdsCallbacks* callbacks) : adsCallbacks(callbacks) {
    auto& n = SDK::notifications();
    subscriptions_.add(n.bannerLoaded, [this] {
        // Set before the report, so a listener that asks during the callback already sees the new
        // state.
        isBannerLoaded = true;
        // The notification brings no size or position, hence the two empty texts.
        adsCallbacks->CallBannerAdLoaded("", "");
    });
    subscriptions_.add(n.bannerLoadFailed, [this](SDK::Error e) {
        isBannerLoaded = false;
        adsCallbacks->CallBannerAdLoadFailed(e.description);
    });
    subscriptions_.add(n.bannerClicked, [this] { adsCallbacks->CallBannerAdClicked(); });
    subscriptions_.add(n.bannerScreenDismissed, [this] { adsCallbacks->CallBannerAdClose(); });
}

void TWIronSourceBannerAd::LoadBanner(SDK::BannerSize size, SDK::BannerPosition position,
                                      const std::string& placementName) {
    SDK::loadBanner(size, position, placementName);
}

void TWIronSourceBannerAd::LoadBanner(int width, int height, SDK::BannerPosition position,
                                      const std::optional<std::string>& placementName) {
    SDK::loadBanner(width, height, position, placementName.value_or(""));
}

void TWIronSourceBannerAd::ShowBanner() { SDK::displayBanner(); }
// Only hides: isBannerLoaded keeps its value, unlike after DestroyBanner.
void TWIronSourceBannerAd::CloseBanner() { SDK::hideBanner(); }

void TWIronSourceBannerAd::DestroyBanner() {
    SDK::destroyBanner();
    isBannerLoaded = false;
}

bool TWIronSourceBannerAd::IsBannerPlacementCapped(const std::string& placementName) const {
    return SDK::isBannerPlacementCapped(placementName);
}

} // namespace hm::game::TWPlugins::TWFramework::AdsImplementations

/*
 * Holds the steps shared by menu interstitial rules: listening for scene loads, deciding when
 * remote values can be read, and showing and reporting the ad. Derived rules set
 * wasResourcesLoaded after reading, which closes canLoadResources.
 */
#include "game/services/MenuInterstitialRule.h"

#include <map>

#include "game/backend/QUORManager.h"
#include "game/core/Utils.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/AppsFlyerIntegration.h"
#include "game/services/SWRVE.h"

namespace hm::game {

bool MenuInterstitialRule::countryCodeAvailable() {
    return CountryCodeCheck ? CountryCodeCheck() : QUORManager::IsRuntimeCountryCodeAvailable();
}

void MenuInterstitialRule::start() {
    _sceneLoadedId = SceneManager::sceneLoaded().add(this, &MenuInterstitialRule::OnSceneLoaded);
}

void MenuInterstitialRule::onDestroy() {
    // Zero means never subscribed, as when the object is destroyed before start ran.
    if (_sceneLoadedId) SceneManager::sceneLoaded().removeById(_sceneLoadedId);
    _sceneLoadedId = 0;
}

void MenuInterstitialRule::OnSceneLoaded(Scene, LoadSceneMode) {}

bool MenuInterstitialRule::canLoadResources() const {
    return !wasResourcesLoaded && countryCodeAvailable() && Utils::isSwrveInitializedAndDownloadedResources();
}

void MenuInterstitialRule::showInterstitial(AdvertisementManager& ads, const std::string& where) {
    // The callback captures nothing, so it does not depend on this rule still existing. The two
    // tracking events below do not wait for its result.
    ads.ShowInterstitial([](bool watched) {
        SWRVE::EventBuilder payload;
        payload.AddParam("type", "interstitial").AddParam("success", watched ? 1 : 0);
        SWRVE::SendEvent("ads.watch", payload);
    });
    const std::map<std::string, std::string> params{{"where", where}};
    TWAppsFlyer::AppsFlyerIntegration::TrackEvent("ad_interstitial", params);
    TWAppsFlyer::AppsFlyerIntegration::TrackEvent("ad_show", params);
}

} // namespace hm::game

#include "game/services/FirstInterstitial.h"

#include "engine/time/Time.h"
#include "game/backend/QUORManager.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/AppsFlyerIntegration.h"
#include "game/services/SWRVE.h"

namespace hm::game {

bool FirstInterstitial::countryCodeAvailable() {
    return CountryCodeCheck ? CountryCodeCheck() : QUORManager::IsRuntimeCountryCodeAvailable();
}

void FirstInterstitial::start() {
    _sceneLoadedId = SceneManager::sceneLoaded().add(this, &FirstInterstitial::OnSceneLoaded);
}

void FirstInterstitial::onDestroy() {
    if (_sceneLoadedId) SceneManager::sceneLoaded().removeById(_sceneLoadedId);
    _sceneLoadedId = 0;
}

void FirstInterstitial::OnSceneLoaded(Scene, LoadSceneMode) {}

void FirstInterstitial::update() {
    GameData* gd = GameData::Instance();
    AdvertisementManager* ads = AdvertisementManager::Instance();
    const bool open = menuActive && AdvertisementManager::NumberOfInterstitialsShownThisSession < freqCapOverall &&
                      gd && gd->getSessionCount() >= menuActiveAfterSessions && wasResourcesLoaded &&
                      countryCodeAvailable() && !interstitialShown;
    if (open && SceneManager::getActiveScene().name() == SceneToShowIn && gd->isTutorialCompleted() &&
        Time::timeSinceLevelLoad() < MaximumTimeToShow && ads && ads->HasInterstitial() && !gd->IsPayingUser() &&
        !ads->InterstitialsDisabledForFirstSession()) {
        interstitialShown = true;
        ads->ShowInterstitial([](bool watched) {
            SWRVE::EventBuilder payload;
            payload.AddParam("type", "interstitial").AddParam("success", watched ? 1 : 0);
            SWRVE::SendEvent("ads.watch", payload);
        });
        const std::map<std::string, std::string> where{{"where", "menu"}};
        TWAppsFlyer::AppsFlyerIntegration::TrackEvent("ad_interstitial", where);
        TWAppsFlyer::AppsFlyerIntegration::TrackEvent("ad_show", where);
    }
    LoadResources();
}

void FirstInterstitial::LoadResources() {
    if (wasResourcesLoaded || !countryCodeAvailable() ||
        !Utils::isSwrveInitializedAndDownloadedResources())
        return;
    freqCapOverall = SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsInterstitial", "FreqCapOverall", 5);
    menuActive = SWRVE::GetPlatformSpecificResourceAttribute<bool>("AdsInterstitial", "MenuActive", true);
    menuActiveAfterSessions =
        SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsInterstitial", "MenuActiveAfterSessions", 1);
    wasResourcesLoaded = true;
}

} // namespace hm::game

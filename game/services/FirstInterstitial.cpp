/*
 * Polls each frame until the remote rules are loaded and every condition for the menu interstitial
 * holds, then requests it once. LoadResources sets the limits that update compares against.
 */
#include "game/services/FirstInterstitial.h"

#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void FirstInterstitial::update() {
    GameData* gd = GameData::Instance();
    AdvertisementManager* ads = AdvertisementManager::Instance();
    // The cap is exclusive: with a cap of 5, four shown interstitials still pass and five do not.
    const bool open = menuActive && AdvertisementManager::NumberOfInterstitialsShownThisSession < freqCapOverall &&
                      gd && gd->getSessionCount() >= menuActiveAfterSessions && wasResourcesLoaded &&
                      countryCodeAvailable() && !interstitialShown;
    if (open && SceneManager::getActiveScene().name() == SceneToShowIn && gd->isTutorialCompleted() &&
        Time::timeSinceLevelLoad() < MaximumTimeToShow && ads && ads->HasInterstitial() && !gd->IsPayingUser() &&
        !ads->InterstitialsDisabledForFirstSession()) {
        // Marked before the request, so later frames cannot ask again whatever the outcome.
        interstitialShown = true;
        showInterstitial(*ads, "menu");
    }
    // Runs after the decision, so freshly read rules first count on the next frame.
    LoadResources();
}

void FirstInterstitial::LoadResources() {
    if (!canLoadResources()) return;
    freqCapOverall = SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsInterstitial", "FreqCapOverall", 5);
    menuActive = SWRVE::GetPlatformSpecificResourceAttribute<bool>("AdsInterstitial", "MenuActive", true);
    menuActiveAfterSessions =
        SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsInterstitial", "MenuActiveAfterSessions", 1);
    wasResourcesLoaded = true;
}

} // namespace hm::game

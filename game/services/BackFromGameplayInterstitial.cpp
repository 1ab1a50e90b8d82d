/*
 * Decides frame by frame, while the main menu is open, whether a return from gameplay earns an
 * interstitial. Loading a scene resets the timer and switches the component on or off; update then
 * checks the remote limits, the player's state and the ad's readiness. RequestShow carries one
 * request through these checks, and stays set while no ad is ready so that later frames can try
 * again.
 */
#include "game/services/BackFromGameplayInterstitial.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void BackFromGameplayInterstitial::OnSceneLoaded(Scene scene, LoadSceneMode) {
    scriptTimeSinceLevelLoad = 0;
    if (scene.name() == "MainMenu") {
        ++tryCount;
        setEnabled(true);
    } else {
        setEnabled(false);
    }
}

void BackFromGameplayInterstitial::update() {
    scriptTimeSinceLevelLoad += Time::deltaTime();
    GameData* gd = GameData::Instance();
    AdvertisementManager* ads = AdvertisementManager::Instance();
    // Every limit must hold, except that enough sessions or enough menu loads will do. With
    // afterGameplayDisplayEachRuns at 3, menu loads 3, 6 and 9 pass; max turns a remote 0 into 1,
    // avoiding a division by zero.
    const bool open = wasResourcesLoaded && countryCodeAvailable() && afterGameplayActive &&
                      AdvertisementManager::NumberOfInterstitialsShownThisSession < afterGameplayFreqCap && gd &&
                      (gd->getSessionCount() >= afterGameplayActiveAfterSessions ||
                       tryCount >= afterGameplayFirstSessionActivateAfter) &&
                      tryCount % std::max(1, afterGameplayDisplayEachRuns) == 0 && RequestShow;
    // gd needs no null test here because open already includes it.
    if (open && SceneManager::getActiveScene().name() == SceneToShowIn && gd->isTutorialCompleted() &&
        scriptTimeSinceLevelLoad < MaximumTimeToShow) {
        if (!gd->IsPayingUser() && ads && ads->HasInterstitial()) {
            // Cleared before the remaining tests, so a refusal by the first-session or days rule
            // also uses up the request.
            RequestShow = false;
            if (!ads->InterstitialsDisabledForFirstSession()) {
                const int days = SWRVE::GetPlatformSpecificResourceAttribute<int>("AdsInterstitial", "daysToShowInterstitial", 7);
                const auto now = Utils::getDateTimeFromTimestamp(Utils::getSystemTimestamp());
                const auto firstOpen = Utils::getDateTimeFromTimestamp(gd->GetFirstGameOpenTimestamp());
                // With 7 days, a game first opened on a Monday at 10:00 qualifies from the next
                // Monday at 10:00.
                if (now >= firstOpen + std::chrono::days(days)) {
                    showInterstitial(*ads, "aftergameplay");
                }
            }
        } else if (ads && !ads->HasInterstitial() && !RequestLoadInterstitial) {
            // Keeps the following frames from asking for another load.
            RequestLoadInterstitial = true;
            ads->GetAndLoadInterstitial();
        }
    }
    // Runs last, so freshly read values first count in the next frame; until then
    // wasResourcesLoaded holds open at false.
    LoadResources();
}

void BackFromGameplayInterstitial::LoadResources() {
    if (!canLoadResources()) return;
    const char* r = "AdsInterstitial";
    afterGameplayActive = SWRVE::GetPlatformSpecificResourceAttribute<bool>(r, "AfterGameplayActive", true);
    afterGameplayFreqCap = SWRVE::GetPlatformSpecificResourceAttribute<int>(r, "AfterGameplayFreqCap", 5);
    afterGameplayActiveAfterSessions =
        SWRVE::GetPlatformSpecificResourceAttribute<int>(r, "AfterGameplayActivateAfterSessions", 1);
    afterGameplayDisplayEachRuns = SWRVE::GetPlatformSpecificResourceAttribute<int>(r, "AfterGameplayDisplayEachRuns", 1);
    afterGameplayFirstSessionActivateAfter =
        SWRVE::GetPlatformSpecificResourceAttribute<int>(r, "AfterGameplayFirstSessionActivateAfter", 0);
    wasResourcesLoaded = true;
}

} // namespace hm::game

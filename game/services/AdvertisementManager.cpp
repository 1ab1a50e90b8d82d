#include "game/services/AdvertisementManager.h"

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "game/core/GameData.h"
#include "game/core/PersistentInstance.h"
#include "game/services/CrashlyticsHelper.h"
#include "game/services/SWRVE.h"

namespace hm::game {

namespace {
Ref<AdvertisementManager> g_instance;
}

AdvertisementManager* AdvertisementManager::Instance() { return g_instance.get(); }

void AdvertisementManager::awake() {
    _isInstance = claimPersistentInstance(g_instance, this);
    if (!_isInstance) return;
}

void AdvertisementManager::start() {
    if (_isInstance) MobileAdsInitialize();
}

void AdvertisementManager::onDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

void AdvertisementManager::MobileAdsInitialize() {
    if (_started) return;
    _started = true;
    const GameData* gd = GameData::Instance();
    const bool personalised = gd && gd->GetGDPRPersonalizedAds();
    CrashlyticsHelper::Log("Ads framework started, personalised ads:", personalised);
    HM_LOG("AdvertisementManager: ad framework started for user " + SWRVE::GetUserId() +
           (personalised ? " with" : " without") + " personalised ads");
}

} // namespace hm::game

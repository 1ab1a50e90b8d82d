#pragma once

// The class-wide state a game process builds up as it starts and plays (the start-up flow's
// flags, the services' singletons, the stand-ins' sessions), put back to a fresh process's. Shared
// by the tests and the benchmarks that start the game more than once in one process.

#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "game/backend/QUORManager.h"
#include "game/backend/SocialSDKLinks.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/CollectibleHandler.h"
#include "game/combat/FreezingBulletHandler.h"
#include "game/core/LoadSceneChange.h"
#include "game/core/Localizer.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/presentation/InitAndLoopAudioHandler.h"
#include "game/presentation/ZombieAudioHandler.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/BackFromGameplayInterstitial.h"
#include "game/services/FBManager.h"
#include "game/services/FirstInterstitial.h"
#include "game/services/QualityManager.h"
#include "game/services/SWRVE.h"
#include "game/services/TWAds.h"
#include "platform/ads/AdMediationSDK.h"
#include "platform/analytics/AnalyticsSDK.h"

namespace hm::test {

// What the previous test (a previous "process") left in class-wide state goes.
inline void resetProcessState() {
    game::LoadSceneChange::resetProcessState();
    game::FBManager::resetProcessState();
    game::QualityManager::resetForTests();
    game::QUORManager::resetProcessStateForTests();
    game::TWPlugins::TWFramework::Ads::TWAds::resetForTests();
    platform::AdMediationSDK::resetForTests();
    game::AdvertisementManager::resetForTests();
    game::BackFromGameplayInterstitial::resetForTests();
    game::FirstInterstitial::resetForTests();
    // The voices' and shots' class-wide stamps are game times: a new process's clock starts at 0
    // again, and a stamp from the last one would keep cries and sounds quiet.
    game::ZombieAudioHandler::resetSharedState();
    game::InitAndLoopAudioHandler::resetSharedState();
    game::BulletHandler::resetSharedState();
    game::FreezingBulletHandler::resetSharedState();
    game::CollectibleHandler::jumpAngle = 0;
    game::SpawnerUtils::EnemySpawned.clear();
    game::SpawnerUtils::EnemiesSpawnedCount = 0;
    game::SocialSDKLinks::reset();
    game::SWRVE::resetUserPropertiesForTests();
    game::Localizer::resetForTests();
    platform::AnalyticsSDK::setDefaultRemoteDelay(platform::AnalyticsSDK::kDefaultRemoteDelay);
    QualitySettings::resetForTests();
    Shader::resetKeywords();
    Time::setTimeScale(1);
}

} // namespace hm::test

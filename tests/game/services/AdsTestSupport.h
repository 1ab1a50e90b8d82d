#pragma once

// A process's ad services as the game starts them, for the tests of the ad controller and of the
// rules that use it: the core services, the main-thread queue, the ad fade, and the controller with
// a connection check the test sets.

#include <string>

#include "content/scenes/Scenes.h"
#include "engine/app/Profiler.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/core/MainThreadExecManager.h"
#include "game/menus/fades/AdFadeManager.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/BackFromGameplayInterstitial.h"
#include "game/services/FirstInterstitial.h"
#include "game/services/TWAds.h"
#include "platform/ads/AdMediationSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::test::ads {

// A new run of the application as far as ads go.
inline void resetAdState() {
    game::TWPlugins::TWFramework::Ads::TWAds::resetForTests();
    platform::AdMediationSDK::resetForTests();
    game::AdvertisementManager::resetForTests();
    game::BackFromGameplayInterstitial::resetForTests();
    game::FirstInterstitial::resetForTests();
    Profiler::setTotalAllocatedMemoryOverride(-1);
}

class AdsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        resetAdState();
        Time::setTimeScale(1);
        // A phone with plenty of room: the memory guard lets ads load.
        SystemInfo::setSystemMemorySize(4096);
        Profiler::setTotalAllocatedMemoryOverride(100LL * 1048576);
        for (const char* name : {"MainMenu", "Game"}) SceneManager::registerScene(name, [](Scene) {});
    }
    void TearDown() override {
        resetAdState();
        SystemInfo::clearOverrides();
        Time::setTimeScale(1);
        EngineFixture::TearDown();
        content::registerScenes();
    }

    // The services, then the controller switched on as the loading flow does.
    game::AdvertisementManager* startAds() {
        game::createCoreServices();
        gd = game::GameData::Instance();
        GameObject::create("MainThreadExecManager")->addComponent<game::MainThreadExecManager>();
        GameObject* fadeHolder = GameObject::create("AdFadeManager");
        fade = fadeHolder->addComponent<game::AdFadeManager>();
        GameObject* fadeObject = GameObject::create("AdFade", fadeHolder->transform());
        fadeObject->setActive(false);
        fade->Fade = fadeObject;
        game::AdvertisementManager::ConnectionCheckDelegate = [this] { return online; };
        GameObject* go = GameObject::create("AdvertisementManager");
        ads = go->addComponent<game::AdvertisementManager>();
        stepFrames(1);
        return ads;
    }

    // Until the SDK has filled its first rewarded video and the remote values have arrived.
    void waitForFill() { stepSeconds(1.1f); }

    bool fadeShown() const { return fade && fade->Fade && fade->Fade->activeSelf(); }

    bool online = true;
    game::GameData* gd = nullptr;
    game::AdFadeManager* fade = nullptr;
    game::AdvertisementManager* ads = nullptr;
};

} // namespace hm::test::ads

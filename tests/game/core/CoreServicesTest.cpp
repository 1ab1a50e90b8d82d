/*
 * Loads two scenes in turn, both of which run createCoreServices, and checks that the services
 * built by the first are still the same objects in the second. Each load is followed by one
 * stepped frame before anything is read. At the end a console command must leave two profile dumps
 * in the data directory.
 */
#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/services/SWRVE.h"
#include "platform/analytics/AnalyticsSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using CoreServices = test::EngineFixture;

TEST_F(CoreServices, TheFirstSceneGetsThePersistentServicesOnce) {
    // The services persist from the first scene; what the scene builds after them must still wake.
    SceneManager::registerScene("CoreServicesFirst", [](Scene) {
        createCoreServices();
        GameObject::create("Ground");
    });
    SceneManager::registerScene("CoreServicesSecond", [](Scene) { createCoreServices(); });
    SceneManager::loadScene("CoreServicesFirst");
    stepFrames(1);
    GameData* gd = GameData::Instance();
    SWRVE* facade = SWRVE::Instance();
    ASSERT_NE(gd, nullptr);
    ASSERT_NE(facade, nullptr);
    ASSERT_NE(platform::AnalyticsSDK::instance(), nullptr);
    EXPECT_NE(gd->getPlayerData(), nullptr);
    EXPECT_NE(GameObject::find("Ground"), nullptr);

    // This scene runs createCoreServices again, so unchanged pointers mean that the repeated call
    // left the first instances in place instead of building new ones.
    SceneManager::loadScene("CoreServicesSecond");
    stepFrames(1);
    EXPECT_EQ(GameData::Instance(), gd);
    EXPECT_EQ(SWRVE::Instance(), facade);

    ConsoleCommandManager::CallConsoleCommand("dumpProfile");
    EXPECT_TRUE(Files::exists(dataDir.string() + "/current_profile.xml"));
    EXPECT_TRUE(Files::exists(dataDir.string() + "/current_profile-base64.txt"));
}

}  // namespace
}  // namespace hm::game

/*
 * Covers the start of the login manager: the one-time notification, initialisation through the
 * SDK, and a login attempt while offline. The manager's state is static, so it is reset before and
 * after each test, and the core services are created only after the first reset.
 */
#include <gtest/gtest.h>

#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/services/FBManager.h"
#include "platform/social/SocialNetworkSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class FBManagerTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    FBManager::resetProcessState();
    createCoreServices();
  }
  void TearDown() override {
    FBManager::resetProcessState();
    EngineFixture::TearDown();
  }
};

TEST_F(FBManagerTest, WithoutAStoredLoginTheNotificationIsRaisedOnceAtOnce) {
  int raised = 0;
  FBManager::OnFBSDKInitialized.add([&raised] { ++raised; });
  // No time is stepped in this test, so the notification comes from these calls themselves and
  // does not wait for the SDK's delayed start.
  FBManager::InitFaceBookManager();
  FBManager::CheckAutoLogin();
  FBManager::CheckAutoLogin();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(FBManager::fbSDKInitializedEventRaised);
  EXPECT_FALSE(FBManager::IsLoggedIn());
}

TEST_F(FBManagerTest, InitialisationCompletesThroughTheSdk) {
  FBManager::InitFaceBookManager();
  EXPECT_FALSE(FBManager::IsInitialized());
  // The extra 0.1 seconds carries the clock safely past the SDK's delay.
  stepSeconds(platform::SocialNetworkSDK::kInitDelay + 0.1f);
  EXPECT_TRUE(FBManager::IsInitialized());
  EXPECT_GE(platform::SocialNetworkSDK::activationCount(), 1);
}

TEST_F(FBManagerTest, LoginWhileOfflineDoesNothing) {
  FBManager::InitFaceBookManager();
  stepSeconds(0.5f);
  FBManager::FBlogin();  // no connectivity monitor: the game counts as offline
  stepSeconds(0.5f);
  EXPECT_FALSE(FBManager::IsLoggedIn());
  EXPECT_EQ(GameData::Instance()->GetPlayerFaceBookID(), "");
}

}  // namespace
}  // namespace hm::game

/*
 * Drives a SocialManager component through sign-in, sign-out, level-ups and the achievements
 * screen, with the SDK's answers scripted through its test hooks. Results are read back from the
 * do-not-authenticate flag on GameData, from the SDK's own state and from the crash reporter's
 * keys. The SDK and the reporter are reached through static calls, so the fixture resets both
 * before a test creates its components. A scripted answer has to be set before the call that
 * consumes it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/services/SocialManager.h"
#include "platform/crash/CrashReporter.h"
#include "platform/gameservices/GameServicesSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using platform::GameServicesSDK;

class SignInServices : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameServicesSDK::resetForTests();
        platform::CrashReporter::resetForTests();
        gd = GameObject::create("GameData")->addComponent<GameData>();
        social = GameObject::create("SocialManager")->addComponent<SocialManager>();
    }
    void TearDown() override {
        GameServicesSDK::resetForTests();
        EngineFixture::TearDown();
    }
    GameData* gd = nullptr;
    SocialManager* social = nullptr;
};

TEST_F(SignInServices, ARefusedSignInIsRememberedAndAnAcceptedOneClearsTheFlag) {
    // The refusal is used up by one sign-in: no new answer is set before the second
    // LogInGooglePlayGames, which is expected to succeed and to clear the flag.
    GameServicesSDK::setNextSignInAnswer(false);
    social->InitGooglePlayGames();
    social->LogInGooglePlayGames();
    EXPECT_TRUE(gd->GetDoNotAutomaticallyAuthGooglePlay());
    EXPECT_EQ(platform::CrashReporter::keyValue("GPGS_Logged_In"), "False");
    social->LogInGooglePlayGames();
    EXPECT_FALSE(gd->GetDoNotAutomaticallyAuthGooglePlay());
    EXPECT_TRUE(GameServicesSDK::isSignedIn());
    social->LogoutPlayGameServices();
    EXPECT_FALSE(GameServicesSDK::isSignedIn());
    EXPECT_TRUE(gd->GetDoNotAutomaticallyAuthGooglePlay());
}

TEST_F(SignInServices, LevelsUnlockTheirAchievementsAndEveryLevelIsReported) {
    social->LogInGooglePlayGames();
    for (int level = 1; level <= 26; ++level) social->PlayerLevelUp(level);
    auto unlocked = GameServicesSDK::unlockedAchievements();
    // The size check catches unlocks beyond the listed ids, which the loop over those ids would
    // miss.
    EXPECT_EQ(unlocked.size(), 5u);
    for (const char* id : SocialManager::kLevelAchievementIds) EXPECT_EQ(unlocked.count(id), 1u) << id;
    EXPECT_EQ(GameServicesSDK::bestScore(SocialManager::kPlayerLevelLeaderboardId), std::optional<std::int64_t>(26));
}

TEST_F(SignInServices, SigningOutInsideTheAchievementsScreenRecordsTheSignOut) {
    social->LogInGooglePlayGames();
    GameServicesSDK::setSignOutInNextScreen(true);
    social->ShowAchievements();
    EXPECT_TRUE(gd->GetDoNotAutomaticallyAuthGooglePlay());
    EXPECT_TRUE(log->contains("Player logout in Achievements window!!", LogType::Warning));
}

} // namespace
} // namespace hm::game

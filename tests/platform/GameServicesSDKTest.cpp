/*
 * Drives the static GameServicesSDK through sign-in, achievements, scores and its achievements
 * screen. The SDK keeps its state in statics, so the fixture resets it before and after each test,
 * and the same reset in mid-test stands for a process restart. Answers come through callbacks that
 * have already run when the call returns, which lets the tests read captured locals on the next
 * line.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "platform/gameservices/GameServicesSDK.h"
#include "tests/support/EngineFixture.h"

namespace hm::platform {
namespace {

class GameServicesStandIn : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameServicesSDK::resetForTests();
    }
    void TearDown() override {
        GameServicesSDK::resetForTests();
        EngineFixture::TearDown();
    }
    // The callback writes to a local by reference, so this helper depends on authenticate
    // answering before it returns.
    static bool signIn(bool silent) {
        bool result = false;
        GameServicesSDK::authenticate(silent, [&](bool ok) { result = ok; });
        return result;
    }
};

TEST_F(GameServicesStandIn, NothingIsRecordedWhileSignedOut) {
    bool ok = true;
    GameServicesSDK::unlockAchievement("a", [&](bool b) { ok = b; });
    EXPECT_FALSE(ok);
    GameServicesSDK::reportScore("board", 5, [&](bool b) { ok = b; });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(GameServicesSDK::unlockedAchievements().empty());
    EXPECT_FALSE(signIn(true)) << "a silent sign-in needs an earlier one";
}

TEST_F(GameServicesStandIn, SignedInItRecordsAchievementsAndBestScoresAcrossRestarts) {
    ASSERT_TRUE(signIn(false));
    GameServicesSDK::unlockAchievement("ach_5", nullptr);
    GameServicesSDK::reportScore("board", 12, nullptr);
    // A lower later score must not replace the best: 12 and then 7 leaves 12.
    GameServicesSDK::reportScore("board", 7, nullptr);
    GameServicesSDK::resetForTests(); // a new process reads the recorded state
    EXPECT_TRUE(GameServicesSDK::isSignedIn());
    EXPECT_EQ(GameServicesSDK::unlockedAchievements(), std::set<std::string>{"ach_5"});
    EXPECT_EQ(GameServicesSDK::bestScore("board"), std::optional<std::int64_t>(12));
    EXPECT_EQ(GameServicesSDK::bestScore("other"), std::nullopt);
}

TEST_F(GameServicesStandIn, ARefusedSignInAndASignOutInsideTheScreenLeaveThePlayerSignedOut) {
    // The refusal is used up by one sign-in; the second sign-in below succeeds without setting a
    // new answer.
    GameServicesSDK::setNextSignInAnswer(false);
    EXPECT_FALSE(signIn(false));
    EXPECT_FALSE(GameServicesSDK::isSignedIn());
    ASSERT_TRUE(signIn(false));
    GameServicesSDK::setSignOutInNextScreen(true);
    // An optional tells a callback that never ran (empty) from one that answered false.
    std::optional<bool> still;
    GameServicesSDK::showAchievementsUI([&](bool b) { still = b; });
    EXPECT_EQ(still, std::optional<bool>(false));
    EXPECT_EQ(GameServicesSDK::lastShownScreen(), std::optional<std::string>("achievements"));
}

TEST_F(GameServicesStandIn, AnUnreadableRecordStartsEmpty) {
    Files::writeText(Application::persistentDataPath() + GameServicesSDK::kStateFile, "{broken");
    EXPECT_FALSE(GameServicesSDK::isSignedIn());
    EXPECT_TRUE(log->containsError("recorded state is unreadable"));
}

} // namespace
} // namespace hm::platform

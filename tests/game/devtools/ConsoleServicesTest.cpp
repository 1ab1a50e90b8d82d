/*
 * Checks console commands that work through game services: the purchase cache, local
 * notifications, back-end requests, achievements, shop offers and the consent report.
 * Notifications and the offer popup pass through static function hooks on ConsoleManager, which
 * are replaced here by functions that record their arguments. Commands with an outside effect are
 * mostly typed as lines, while those that answer with a value are called directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/ConsoleManager.h"
#include "game/services/LocalPushNotificationIds.h"
#include "game/shop/ShopOffer.h"
#include "game/shop/ShopOffersManager.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

void run(const std::string& line) { ConsoleCommandManager::CallConsoleCommand(line); }

// One notification as the hook received it. The hook fills it by position, so the order of the
// fields must stay id, delay, title, message.
struct Scheduled {
    int id;
    int delay;
    std::string title;
    std::string message;
};

class ConsoleServices : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        createCoreServices();
        ConsoleManager::create();
        stepFrames(1);
        // Nothing is really scheduled: the command's arguments land in the vector. The function
        // captures this, so it must not remain set once the fixture is gone.
        ConsoleManager::scheduleNotification = [this](int id, int delay, const std::string& title,
                                                      const std::string& message) {
            scheduled.push_back({id, delay, title, message});
        };
    }
    void TearDown() override {
        // Both hooks are static and refer to the fixture or to a test's local variables, so
        // leaving them set would let a later command call into objects that no longer exist.
        ConsoleManager::scheduleNotification = nullptr;
        ConsoleManager::showOfferPopup = nullptr;
        EngineFixture::TearDown();
    }
    std::vector<Scheduled> scheduled;
};

TEST_F(ConsoleServices, RepeatAutoRestoreDropsTheStorePurchaseCache) {
    namespace fs = std::filesystem;
    // The two strings are joined as they are, so any separator between them must come from one of
    // the parts.
    const fs::path cache = fs::path(Application::persistentDataPath() + Utils::kPurchaseCacheFolder);
    fs::create_directories(cache / "receipts");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // command runs. A file in a subfolder shows that the cache is removed with all its contents.
    std::ofstream(cache / "receipts" / "r1.json") << "{}";
    run("repeatAutoRestore");
    EXPECT_FALSE(fs::exists(cache));
}

// Only a positive number is used as the delay, and only then does the message name the seconds: 30
// gives "after 30 sec.". No number, 0, -5 and "abc" all fall back to 15 seconds and the plain
// message.
TEST_F(ConsoleServices, PushSchedulesTheTestMessageAfterItsSecondsOrTheDefaultAfterFifteen) {
    struct Case {
        const char* line;
        int delay;
        const char* message;
    };
    for (Case c : {Case{"push 30", 30, "This is a test notification - after 30 sec."},
                   Case{"push", 15, "This is a test notification"}, Case{"push 0", 15, "This is a test notification"},
                   Case{"push abc", 15, "This is a test notification"},
                   Case{"push -5", 15, "This is a test notification"}}) {
        scheduled.clear();
        run(c.line);
        ASSERT_EQ(scheduled.size(), 1u) << c.line;
        EXPECT_EQ(scheduled[0].id, static_cast<int>(LocalPushNotificationIds::NOTIFY_TEST)) << c.line;
        EXPECT_EQ(scheduled[0].delay, c.delay) << c.line;
        EXPECT_EQ(scheduled[0].message, c.message) << c.line;
        EXPECT_EQ(scheduled[0].title, "Hollowmarch");
    }
}

// The numbers in the messages run from 0 to 2 in the order of scheduling. All three share the same
// id and delay, so only the message tells them apart.
TEST_F(ConsoleServices, MultipushSchedulesThreeUnderOneIdNumberedInOrder) {
    run("multipush");
    ASSERT_EQ(scheduled.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(scheduled[static_cast<std::size_t>(i)].id, static_cast<int>(LocalPushNotificationIds::NOTIFY_BASE_ATTACK));
        EXPECT_EQ(scheduled[static_cast<std::size_t>(i)].delay, 15);
        EXPECT_EQ(scheduled[static_cast<std::size_t>(i)].message,
                  "This is a test notification (" + std::to_string(i) + ")");
    }
}

// The names must match exactly, so "Get" and "get " with a trailing blank are refused. An empty
// name is a valid ping request but not a valid achievement. True means that the name was
// recognised, not that the request succeeded: it comes back even without a back end.
TEST_F(ConsoleServices, PingAndAchievementNamesAreMatchedCaseSensitively) {
    for (const char* request : {"", "get", "set", "getscores"}) EXPECT_TRUE(ConsoleManager::pingQUOR(request)) << request;
    for (const char* request : {"Get", "GET", "scores", "get "}) EXPECT_FALSE(ConsoleManager::pingQUOR(request)) << request;
    stepFrames(2);  // without a back-end client the started requests fail at once, harmlessly

    for (const char* name : {"rookie", "learner", "soldier", "veteran", "champion"})
        EXPECT_TRUE(ConsoleManager::unlockAchievement(name)) << name;
    for (const char* name : {"Champion", "", "general"}) EXPECT_FALSE(ConsoleManager::unlockAchievement(name)) << name;
}

TEST_F(ConsoleServices, PopofferShowsOnlyAnOfferTheListHasAndOnlyWhereAPopupCanShowIt) {
    auto* offers = GameObject::create("ShopOffersManager")->addComponent<ShopOffersManager>();
    stepFrames(1);
    offers->ShopOffersList.assign(2, ShopOffer());
    std::vector<int> shown;

    // Index 1 is valid for the two offers, so this refusal comes from the missing hook alone.
    EXPECT_FALSE(ConsoleManager::popoffer("1")) << "no popup yet";
    ConsoleManager::showOfferPopup = [&](int index) {
        shown.push_back(index);
        return true;
    };
    // With two offers the valid indexes are 0 and 1, which makes 2 the first one past the end. The
    // range is checked before the hook is called, so the hook never sees a bad index.
    for (const char* outside : {"2", "-1", "99"}) EXPECT_FALSE(ConsoleManager::popoffer(outside)) << outside;
    EXPECT_TRUE(shown.empty());
    run("popoffer 1");
    EXPECT_EQ(shown, std::vector<int>{1});
}

// The two consents are set to different values so that a mix-up between them would show. The
// report ends without a line break.
TEST_F(ConsoleServices, GdprReportsBothConsents) {
    GameData* gd = GameData::Instance();
    gd->SetGDPRPersonalizedAds(true);
    gd->SetGDPRAnalyticsAndSupport(false);
    EXPECT_EQ(ConsoleManager::gdpr(),
              "=== GDPR SETTINGS ===\nPersonalized ads: True\nAnalytics: False\n==== ==== ==== ====");
}

} // namespace
} // namespace hm::game

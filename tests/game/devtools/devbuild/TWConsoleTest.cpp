/*
 * Tests the developer window: log capture, command line, deep-link tester, profile view, object
 * browser and component finder. Captured lines, the clock hook and the current menu are static
 * members of TWConsole, while history, browsing position and search results belong to the one
 * window that WakeUp creates or the explorer command opens. The fixture replaces the clock with a
 * fixed time of day so that stamped lines can be compared as whole strings. It clears the static
 * parts again in teardown, since they would otherwise leak into other tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <ctime>
#include <string>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/ConsoleManager.h"
#include "game/devtools/TWConsole.h"
#include "game/services/Deeplink.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// 12:04:05.120 local time today.
std::chrono::system_clock::time_point localNoonish() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = 12;
    local.tm_min = 4;
    local.tm_sec = 5;
    // -1 lets mktime work out whether summer time applies on this date. A wrong flag could shift
    // the result by an hour and break the expected stamps.
    local.tm_isdst = -1;
    // time_t is converted in whole seconds here, so the .120 of the stamp is added separately.
    return std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(120);
}

class DebugWindow : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TWConsole::clearCapturedLog();
        // Set before the services are created, so that whatever they log is stamped with the fixed
        // time too.
        TWConsole::clock = [] { return localNoonish(); };
        createCoreServices();
        ConsoleManager::create();
        stepFrames(1);
    }
    void TearDown() override {
        TWConsole::clock = nullptr;
        TWConsole::clearCapturedLog();
        TWConsole::CurrentMenu.clear();
        EngineFixture::TearDown();
    }
};

TEST_F(DebugWindow, CapturedLinesAreStampedAndOrdinaryLinesCarryNoKind) {
    struct Case {
        LogType type;
        const char* line;
    };
    // Warnings and errors name their kind between stamp and text. None of these three types may
    // appear in the exception list.
    for (Case c : {Case{LogType::Log, "12:04:05.120: Hello"}, Case{LogType::Warning, "12:04:05.120: Warning:Hello"},
                   Case{LogType::Error, "12:04:05.120: Error:Hello"}}) {
        TWConsole::clearCapturedLog();
        TWConsole::ApplicationOnLogMessageReceived("Hello", "", c.type);
        ASSERT_EQ(TWConsole::messages().size(), 1u);
        EXPECT_EQ(TWConsole::messages()[0], c.line);
        EXPECT_TRUE(TWConsole::exceptions().empty());
    }
    TWConsole::ApplicationOnLogMessageReceived("boom", "at frame 3", LogType::Exception);
    ASSERT_EQ(TWConsole::exceptions().size(), 1u);
    // Here message and stack trace are joined by "#@#", and the kind is left out because the list
    // holds nothing but exceptions.
    EXPECT_EQ(TWConsole::exceptions()[0], "12:04:05.120: boom#@#at frame 3");
}

TEST_F(DebugWindow, EachListKeepsTheNewest500Lines) {
    // Each exception goes into both lists, so one loop fills both past their cap. Of 520 lines the
    // first 20 are dropped, which makes number 20 the oldest one kept.
    for (int i = 0; i < 520; ++i) TWConsole::ApplicationOnLogMessageReceived(std::to_string(i), "s", LogType::Exception);
    const auto lines = TWConsole::messages();
    const auto exceptions = TWConsole::exceptions();
    ASSERT_EQ(lines.size(), 500u);
    ASSERT_EQ(exceptions.size(), 500u);
    EXPECT_EQ(lines.front(), "12:04:05.120: Exception:20");
    EXPECT_EQ(lines.back(), "12:04:05.120: Exception:519");
    EXPECT_EQ(exceptions.front(), "12:04:05.120: 20#@#s");
}

TEST_F(DebugWindow, TheWindowCapturesTheGamesLogOnceAwake) {
    ASSERT_NE(TWConsole::WakeUp(), nullptr);
    // Waking up may log lines of its own, so the list is emptied before the line under test is
    // logged.
    TWConsole::clearCapturedLog();
    Debug::log("a line the game logged");
    const auto lines = TWConsole::messages();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "12:04:05.120: a line the game logged");
}

TEST_F(DebugWindow, ExplorerOpensTheWindowWhichTakesTheUisInputUntilItCloses) {
    // The event system has to be running before the window opens, because opening is what disables
    // it.
    auto* events = GameObject::create("EventSystem")->addComponent<EventSystem>();
    stepFrames(1);
    ConsoleCommandManager::CallConsoleCommand("explorer");
    TWConsole* window = TWConsole::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isShown());
    EXPECT_FALSE(events->enabled());
    stepFrames(2);  // it draws without trouble headless
    window->HideConsole();
    EXPECT_FALSE(window->isShown());
    EXPECT_TRUE(events->enabled());
    EXPECT_EQ(TWConsole::CurrentMenu, "");
    // A second explorer finds the same window.
    ConsoleCommandManager::CallConsoleCommand("explorer");
    // Hiding does not destroy the window, so state such as its history survives until the next
    // opening.
    EXPECT_EQ(TWConsole::Instance(), window);
}

TEST_F(DebugWindow, TheCommandLineRunsThroughTheRegistryAndKeepsAHistory) {
    TWConsole* window = TWConsole::WakeUp();
    ASSERT_NE(window, nullptr);
    GameData* data = GameData::Instance();
    const int before = data->getCoins();
    window->runCommand("addCoins 100");
    // A blank line is neither run nor remembered.
    window->runCommand("   ");
    window->runCommand("god 1");
    window->runCommand("addCoins 100");
    EXPECT_EQ(data->getCoins(), before + 200);
    // The repeated line ran a second time, as the 200 coins show, yet the history holds it once.
    EXPECT_EQ(window->history(), (std::deque<std::string>{"addCoins 100", "god 1"}));
}

TEST_F(DebugWindow, TheCoinCheatAddsCoins) {
    GameData* data = GameData::Instance();
    const int before = data->getCoins();
    // Despite its name this changes the coins, not a score.
    TWConsole::AddCheatScore(1000);
    EXPECT_EQ(data->getCoins(), before + 1000);
}

TEST_F(DebugWindow, TheDeepLinkTesterRunsTheLineThreeSecondsLater) {
    GameObject::create("Deeplinks")->addComponent<Deeplink>();
    TWConsole* window = TWConsole::WakeUp();
    stepFrames(1);
    GameData* data = GameData::Instance();
    const int before = data->getCoins();
    // A line that names no deep link falls through to the console.
    window->TestDeeplink("addCoins 5");
    // 2.9 s and then 3.1 s lie on either side of the three-second delay.
    stepSeconds(2.9f);
    EXPECT_EQ(data->getCoins(), before);
    stepSeconds(0.2f);
    EXPECT_EQ(data->getCoins(), before + 5);
}

TEST_F(DebugWindow, TheProfileSizeIsShownInKilobytesWithThreeDecimals) {
    EXPECT_EQ(TWConsole::profileSizeLabel(2048), "Profile Size: 2.000 kB");
    EXPECT_EQ(TWConsole::profileSizeLabel(0), "Profile Size: 0.000 kB");
    // 1234 x 1024 + 512 bytes are 1234.5 kB, which shows both the thousands separator and the
    // padding to three decimals.
    EXPECT_EQ(TWConsole::profileSizeLabel(1024 * 1234 + 512), "Profile Size: 1,234.500 kB");
    TWConsole* window = TWConsole::WakeUp();
    const auto lines = window->ViewProfile();
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 can match only at the very start, so this tests for a prefix. The
    // values after it vary from run to run and are not compared.
    EXPECT_EQ(lines[0].rfind("Profile Timestamp: ", 0), 0u);
    EXPECT_EQ(lines[1].rfind("Profile Size: ", 0), 0u);
}

TEST_F(DebugWindow, TheBrowserWalksTheHierarchyAndDescribesComponents) {
    TWConsole* window = TWConsole::WakeUp();
    GameObject* root = GameObject::create("BrowseRoot");
    GameObject* child = GameObject::create("BrowseChild", root->transform());
    auto* events = child->addComponent<EventSystem>();
    events->setEnabled(false);
    stepFrames(1);

    // With nothing browsed yet the rows are the top-level objects. Only membership is tested, as
    // the fixture has made other roots too.
    const auto roots = window->browserRows();
    EXPECT_NE(std::find(roots.begin(), roots.end(), root), roots.end());
    // Kept objects are listed with the scene's roots.
    EXPECT_NE(std::find(roots.begin(), roots.end(), ConsoleManager::Instance()->gameObject()), roots.end());

    window->browseInto(root);
    EXPECT_EQ(window->browserRows(), (std::vector<GameObject*>{child}));
    window->browseInto(child);
    EXPECT_TRUE(window->browserRows().empty());
    window->browseUp();
    EXPECT_EQ(window->browsing(), root);
    window->browseUp();
    // Going up from a root leads back to the top level, which is represented by null.
    EXPECT_EQ(window->browsing(), nullptr);

    const auto lines = TWConsole::describe(*child);
    // The object is active but its EventSystem was disabled above, so both flags read False. The
    // Transform contributes only its name, without any flags.
    const std::vector<std::string> expected = {"BrowseChild (active)", "Transform", "EventSystem", "  Enabled: False",
                                               "  Active + Enabled: False"};
    EXPECT_EQ(lines, expected);
}

TEST_F(DebugWindow, TheFinderListsLiveObjectsByComponentTypeAndKeepsTheListForAnUnknownName) {
    TWConsole* window = TWConsole::WakeUp();
    GameObject* a = GameObject::create("FinderA");
    a->addComponent<EventSystem>();
    GameObject* holder = GameObject::create("FinderHolder");
    // Placed under a holder that has no EventSystem itself: the search has to look below the roots
    // and must not list the holder.
    GameObject* b = GameObject::create("FinderB", holder->transform());
    b->addComponent<EventSystem>();
    stepFrames(1);
    window->search("EventSystem");
    std::vector<GameObject*> found;
    for (const auto& ref : window->foundObjs) found.push_back(ref.get());
    EXPECT_EQ(found, (std::vector<GameObject*>{a, b}));
    window->search("NoSuchType");
    // An unknown type name is not a search without hits: the two objects found before stay listed.
    EXPECT_EQ(window->foundObjs.size(), 2u);
}

TEST(DebugWindowText, TrimKeepsTheFirstFiftyCharacters) {
    EXPECT_EQ(TWConsole::Trim(std::string(60, 'x')), std::string(50, 'x'));
    EXPECT_EQ(TWConsole::Trim("short"), "short");
}

} // namespace
} // namespace hm::game

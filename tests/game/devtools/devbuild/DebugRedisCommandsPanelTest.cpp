/*
 * Tests the panel of shared favourite command lines against an embedded back end, from the console
 * commands that edit the set to the buttons that run its lines. memadd and memrem change the set
 * on the back end, mem toggles the panel, and the panel fetches the set again at intervals.
 * Replies arrive through callbacks while frames are stepped, so the tests wait for a condition or
 * step enough frames before they look. Layout and sorting are checked by handing the panel a reply
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/ConsoleManager.h"
#include "game/devtools/DebugRedisCommandsManager.h"
#include "game/devtools/DebugRedisCommandsPanel.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace hm::test::backend {
namespace {

using game::ConsoleCommandManager;
using game::DebugRedisCommandsManager;
using game::DebugRedisCommandsPanel;

void run(const std::string& line) { ConsoleCommandManager::CallConsoleCommand(line); }

// The favourites panel over the embedded back end, this device marked as a tester (only testers
// may change the shared set).
class FavouriteCommands : public BackendFixture {
protected:
    // The order matters: the account id used to mark the tester is read only after check-in, and
    // the console commands are created after that. If check-in fails, the fatal assertion ends the
    // set-up and the test body is skipped.
    void SetUp() override {
        BackendFixture::SetUp();
        makeClient();
        connection->Connect(13, "embedded", 1);
        ASSERT_TRUE(stepUntil([&] { return sdk->IsCheckedIn(); }, 5.0f)) << "never checked in";
        admin(embeddedStorage(), {"tester", std::to_string(sdk->AccountID()), "on"});
        GameObject::create("GameData")->addComponent<game::GameData>();
        game::ConsoleManager::create();
        stepFrames(1);
    }
    void TearDown() override {
        // The handler refers to locals of its test, which are gone by now, so it must not stay in
        // the static registry.
        ConsoleCommandManager::UnregisterConsoleCommand("favtest");
        BackendFixture::TearDown();
    }

    // Turns the callback reply into a return value by stepping frames until it arrives or five
    // seconds have passed. It asks the back end itself, so it shows what is stored and not what
    // the panel holds.
    std::vector<std::string> members() {
        std::vector<std::string> got;
        bool answered = false;
        DebugRedisCommandsManager::GetAllRedisConsoleCommands([&](const std::vector<std::string>& reply) {
            got = reply;
            answered = true;
        });
        stepUntil([&] { return answered; }, 5.0f);
        return got;
    }

    // Move, press and release each get a frame of their own. The GUI then sees the pointer over
    // the button before the press, and the press and the release as two separate changes.
    void clickAt(Vector2 p) {
        GuiSystem* g = GuiSystem::current();
        g->setMousePosition(p);
        stepFrames(1);
        g->setMouseButton(0, true);
        stepFrames(1);
        g->setMouseButton(0, false);
        stepFrames(1);
    }
};

TEST_F(FavouriteCommands, AnAddedLineBecomesAButtonThatRunsIt) {
    int runs = 0;
    std::string argument;
    ConsoleCommandManager::RegisterConsoleCommand("favtest", ConsoleCommandManager::Handler([&](const std::string& a) {
                                                      ++runs;
                                                      argument = a;
                                                  }),
                                                  "records its runs");
    // Everything after memadd is stored as one line, argument included: "favtest menushop" is a
    // single member of the set.
    run("memadd favtest menushop");
    // Gives the request time to reach the back end before the set is read back.
    stepFrames(20);
    EXPECT_EQ(members(), std::vector<std::string>{"favtest menushop"});

    run("mem");
    DebugRedisCommandsPanel* panel = DebugRedisCommandsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    // Opening the panel only starts the fetch; the button exists once the reply has filled
    // commandStrings.
    ASSERT_TRUE(stepUntil([&] { return panel->commandStrings.size() == 1; }, 5.0f));
    EXPECT_EQ(panel->gameObject()->name(), "RedisCommandsPanel");
    // The scroll view sits where the grid starts, so a button's panel rect is where it is drawn.
    clickAt(panel->commandButtonRect(0).center());
    // One click gives one run, and the stored line is split again into the command name and its
    // argument.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(argument, "menushop");

    run("memrem favtest menushop");
    stepFrames(20);
    EXPECT_TRUE(members().empty());
}

TEST_F(FavouriteCommands, NineLinesLayOutFourFourAndOneInSortedOrder) {
    run("mem");
    DebugRedisCommandsPanel* panel = DebugRedisCommandsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    // Lays the panel out for a given size instead of the real screen, so the rectangles below can
    // be worked out by hand.
    panel->computeLayout(2048, 1536);
    // Stands in for a back-end reply. The names come in mixed order to show that the panel sorts
    // them itself.
    panel->getAllRedisCommandsSuccess({"i", "c", "a", "g", "e", "b", "h", "d", "f"});
    EXPECT_EQ(panel->commandStrings, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
    // Four buttons to a row: nine lines fill two rows and start a third.
    EXPECT_EQ(panel->rows(), 3);
    // 0.15 W wide, 20 px gaps at W = 2048 (scale 1), from the scroll area's corner (60 + 20).
    struct Case {
        int index;
        float x, y;
    };
    // A button is 0.15 x 2048 = 307.2 wide and half as high, 153.6. Index 3 ends the first row at
    // x = 80 + 3 x 327.2 = 1061.6, index 4 starts the second at y = 253.6, and index 8 starts the
    // third at y = 427.2.
    for (Case c : {Case{0, 80, 80}, Case{3, 80 + 3 * (307.2f + 20), 80}, Case{4, 80, 80 + 153.6f + 20},
                   Case{8, 80, 80 + 2 * (153.6f + 20)}}) {
        const Rect r = panel->commandButtonRect(c.index);
        EXPECT_NEAR(r.x, c.x, 0.01f) << c.index;
        EXPECT_NEAR(r.y, c.y, 0.01f) << c.index;
        EXPECT_NEAR(r.width, 307.2f, 0.01f);
    }
    EXPECT_NEAR(panel->closeButtonRect.xMax(), 2048 - 60 - 20, 0.01f) << "the close button sits top right";
}

TEST_F(FavouriteCommands, ALineAddedBehindThePanelShowsWithinTwoSeconds) {
    run("mem");
    DebugRedisCommandsPanel* panel = DebugRedisCommandsPanel::Instance();
    // Lets the first fetch come back empty, so the line added below can reach the panel only
    // through a later refresh.
    stepFrames(20);
    ASSERT_TRUE(panel->commandStrings.empty());
    // Added behind the panel's back, as another tester's device adds to the same set.
    DebugRedisCommandsManager::AddRedisConsoleCommand("addCoins 5000");
    // The limit leaves half a second beyond the two-second refresh for the request and its reply.
    EXPECT_TRUE(stepUntil([&] { return panel->commandStrings == std::vector<std::string>{"addCoins 5000"}; }, 2.5f));
}

TEST_F(FavouriteCommands, MemTwiceHidesThePanelAndGivesTheUiItsInputBack) {
    GameObject* canvas = GameObject::create("Canvas");
    auto* raycaster = canvas->addComponent<GraphicRaycaster>();
    // The raycaster has to be live before the panel opens, since opening is what switches it off.
    stepFrames(1);
    run("mem");
    DebugRedisCommandsPanel* panel = DebugRedisCommandsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(raycaster->enabled()) << "touches must not reach the UI under the panel";
    run("mem");
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(raycaster->enabled());
    // The panel must also forget the raycasters it gave back, so that the next opening starts from
    // an empty list.
    EXPECT_EQ(panel->blockedRaycasterCount(), 0u);
    run("mem");
    EXPECT_EQ(DebugRedisCommandsPanel::Instance(), panel) << "the panel is only toggled, never made again";
    EXPECT_FALSE(raycaster->enabled());
}

TEST_F(FavouriteCommands, OfflineThePanelKeepsTheListItLastHad) {
    run("mem");
    DebugRedisCommandsPanel* panel = DebugRedisCommandsPanel::Instance();
    panel->getAllRedisCommandsSuccess({"god 1", "addCoins 100"});
    // From here no request can be answered. A refresh without an answer must leave the list alone
    // and not clear it.
    destroyClient();
    stepFrames(150);  // several refreshes with no back end to answer them
    EXPECT_EQ(panel->commandStrings, (std::vector<std::string>{"addCoins 100", "god 1"}));
}

} // namespace
} // namespace hm::test::backend

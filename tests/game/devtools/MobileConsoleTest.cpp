/*
 * Exercises the ways into the on-device console: the touch gesture, the ConsoleCommand variable
 * whose text is run as a command line, and the commands that switch the console on and off. The
 * gesture check is a plain function of a touch list and needs no engine. The other tests share a
 * fixture that resets the console's static state, builds the core services and steps a frame.
 * Commands take effect within the call, so results are read without stepping further.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Touch.h"
#include "game/core/CoreServices.h"
#include "game/core/GameData.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/ConsoleManager.h"
#include "game/devtools/MobileConsoleCommands.h"
#include "game/devtools/MobileConsoleManager.h"
#include "game/devtools/Variables.h"
#include "platform/debugconsole/MobileDebugConsole.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

using platform::MobileDebugConsole;

Touch touch(int finger, TouchPhase phase) {
    Touch t;
    t.fingerId = finger;
    t.phase = phase;
    return t;
}

TEST(MobileConsoleGesture, OnlyFourOrMoreFingersLandingTogetherOpenTheConsole) {
    using P = TouchPhase;
    struct Case {
        const char* what;
        std::vector<P> phases;
        bool opens;
    };
    // The last three rows have four fingers down and still fail: one finger in another phase than
    // Began is enough to refuse the gesture.
    for (const Case& c : {Case{"no touch", {}, false}, Case{"three land", {P::Began, P::Began, P::Began}, false},
                          Case{"four land", {P::Began, P::Began, P::Began, P::Began}, true},
                          Case{"five land", {P::Began, P::Began, P::Began, P::Began, P::Began}, true},
                          Case{"four, one resting", {P::Began, P::Stationary, P::Began, P::Began}, false},
                          Case{"four, one moved", {P::Began, P::Began, P::Moved, P::Began}, false},
                          Case{"four, one lifting", {P::Ended, P::Began, P::Began, P::Began}, false}}) {
        std::vector<Touch> touches;
        for (std::size_t i = 0; i < c.phases.size(); ++i) touches.push_back(touch(static_cast<int>(i), c.phases[i]));
        EXPECT_EQ(MobileConsoleManager::checkTouchGesture(touches), c.opens) << c.what;
    }
}

class MobileConsole : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The console's switches and its show count are static, so they are reset before and after
        // each test of this fixture.
        MobileDebugConsole::resetForTests();
        createCoreServices();
        stepFrames(1);
    }
    void TearDown() override {
        // The handler registered under this name holds a reference to a vector local to its test.
        // Left in the registry, it could be called after that vector is gone.
        ConsoleCommandManager::UnregisterConsoleCommand("countruns");
        MobileDebugConsole::resetForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(MobileConsole, ALineTypedIntoTheVariableRunsAsACommand) {
    // The command set carries the glue that runs the variable's lines.
    ConsoleManager::create();
    stepFrames(1);
    GameData* data = GameData::Instance();
    ASSERT_NE(data, nullptr);
    const int before = data->getCoins();
    Variables::ConsoleCommand().setValue("addCoins 100");
    // No frame is stepped after setValue, so the line has to run inside the change notification
    // itself.
    EXPECT_EQ(data->getCoins(), before + 100);
}

TEST_F(MobileConsole, EachChangeOfTheVariableRunsItsTextOnceAndTheEmptyTextRunsNothing) {
    GameObject::create("Glue")->addComponent<MobileConsoleCommands>();
    stepFrames(1);
    std::vector<std::string> runs;
    ConsoleCommandManager::RegisterConsoleCommand(
        "countruns", ConsoleCommandManager::Handler([&runs](const std::string& a) { runs.push_back(a); }), "");
    auto& variable = Variables::ConsoleCommand();
    variable.setValue("countruns a");
    variable.setValue("countruns a");  // the same text is no change
    variable.setValue("countruns b");
    // Going from "countruns b" to the empty text is a change, yet it must not reach the registry.
    // Four calls of setValue therefore leave two runs, a and b.
    variable.setValue("");
    EXPECT_EQ(runs, (std::vector<std::string>{"a", "b"}));
}

TEST_F(MobileConsole, TheCommandsSwitchTheConsoleAndARemovedConsoleShowsNothing) {
    GameObject::create("Glue")->addComponent<MobileConsoleManager>();
    stepFrames(1);
    ConsoleCommandManager::CallConsoleCommand("disableConsole");
    MobileDebugConsole::show();
    EXPECT_EQ(MobileDebugConsole::showCount(), 0);
    ConsoleCommandManager::CallConsoleCommand("enableConsole");
    MobileDebugConsole::show();
    EXPECT_EQ(MobileDebugConsole::showCount(), 1);

    // Removal is final as far as the commands go: enableConsole no longer enables anything, and
    // the count stays at the 1 reached above.
    MobileDebugConsole::remove();
    ConsoleCommandManager::CallConsoleCommand("enableConsole");
    MobileDebugConsole::show();
    EXPECT_FALSE(MobileDebugConsole::isEnabled());
    EXPECT_EQ(MobileDebugConsole::showCount(), 1);
}

} // namespace
} // namespace hm::game

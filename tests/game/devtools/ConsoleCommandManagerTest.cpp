/*
 * Drives the console command registry through its static calls and checks what comes back: which
 * handler ran, with which argument text, what was logged and what the help listing says. The
 * fixture's recording handlers turn each dispatch into a string such as "addCoins(500)", so a test
 * types a line and compares strings. Cleanup works from the fixture's list of names, so a test
 * that registers a handler by hand also has to push its name there.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/devtools/ConsoleCommandManager.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// The registry is process-wide: each test registers its own names and removes them again.
class ConsoleCommands : public ::testing::Test {
protected:
    // A fresh capture for each test keeps lines logged by an earlier one out of the warning
    // counts.
    void SetUp() override { log = std::make_unique<test::LogCapture>(); }
    void TearDown() override {
        // A name the test has already removed itself may still be in the list, because
        // unregistering an unknown name does nothing.
        for (const auto& n : registered) ConsoleCommandManager::UnregisterConsoleCommand(n);
    }
    // The handler captures this, so it must not stay registered after the fixture is gone; putting
    // the name on the list is what makes TearDown drop it. It records the name as given here, not
    // as typed, which is why "ADDCOINS 5" is expected as "addCoins(5)".
    void record(const std::string& name) {
        registered.push_back(name);
        ConsoleCommandManager::RegisterConsoleCommand(name, ConsoleCommandManager::Handler([this, name](const std::string& a) {
                                                          calls.push_back(name + "(" + a + ")");
                                                      }),
                                                      "records " + name);
    }
    std::unique_ptr<test::LogCapture> log;
    std::vector<std::string> registered;
    std::vector<std::string> calls;
};

struct LineCase {
    const char* line;
    const char* expectedCall;
};

// The whole run of blanks and tabs after the name is dropped, but the rest is kept as it is:
// "memadd \t x " passes on "x " with its trailing blank. A name with nothing behind it, or only a
// blank, gets an empty argument.
TEST_F(ConsoleCommands, ALineIsSplitAtItsFirstBlankIntoNameAndArgumentText) {
    record("addCoins");
    record("memadd");
    record("setStarsOnMission");
    record("god");
    const std::vector<LineCase> cases = {
        {"ADDCOINS 5", "addCoins(5)"},
        {"addCoins 500", "addCoins(500)"},
        {"memadd   deeplink menushop", "memadd(deeplink menushop)"},
        {"memadd \t x ", "memadd(x )"},
        {"setStarsOnMission 3 7", "setStarsOnMission(3 7)"},
        {"GOD", "god()"},
        {"god ", "god()"},
    };
    for (const auto& c : cases) {
        calls.clear();
        ConsoleCommandManager::CallConsoleCommand(c.line);
        // Stops the test here when nothing ran, since the next line would read an empty vector.
        ASSERT_EQ(calls.size(), 1u) << c.line;
        EXPECT_EQ(calls[0], c.expectedCall) << c.line;
    }
}

// The name is put in lower case before the lookup, so "Foo bar" is reported as "foo". An empty
// line is dropped without a word, but three blanks count as a line with an empty name, and the
// warning then starts directly with its own leading blank.
TEST_F(ConsoleCommands, UnknownNamesWarnAndEmptyLinesAreIgnoredSilently) {
    ConsoleCommandManager::CallConsoleCommand("Foo bar");
    EXPECT_TRUE(log->contains("foo console command was not found", LogType::Warning));
    log->clear();
    ConsoleCommandManager::CallConsoleCommand("");
    EXPECT_EQ(log->count(LogType::Warning), 0u);
    ConsoleCommandManager::CallConsoleCommand("   ");
    ASSERT_EQ(log->count(LogType::Warning), 1u);
    EXPECT_EQ(log->lines().back().text, " console command was not found");
}

TEST_F(ConsoleCommands, RegisteringANameAgainKeepsOnlyTheLatestHandlerAndComment) {
    // One entry is enough for cleanup, since "Twice" and "TWICE" both end up under the same
    // lower-case name.
    registered.push_back("twice");
    int first = 0, second = 0;
    ConsoleCommandManager::RegisterConsoleCommand("Twice", ConsoleCommandManager::NoArgHandler([&] { ++first; }), "first");
    ConsoleCommandManager::RegisterConsoleCommand("TWICE", ConsoleCommandManager::NoArgHandler([&] { ++second; }), "second");
    // A handler without parameters can still be called with an argument; the text is simply not
    // passed on.
    ConsoleCommandManager::CallConsoleCommand("twice ignored argument");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    const std::string help = ConsoleCommandManager::helpText("twice");
    EXPECT_EQ(help, "twice - second\n");
}

// Names are stored in lower case but the filter is compared as typed, so "zzMem" finds nothing. A
// command without a comment still gets its line, ending in the dash and a blank. The zz prefix
// keeps other commands out of the exact comparison.
TEST_F(ConsoleCommands, HelpFiltersByCaseSensitiveSubstringOfTheLowerCaseNames) {
    record("zzmemchk");
    record("zzmemget");
    record("zzother");
    registered.push_back("zzmemnote");
    ConsoleCommandManager::RegisterConsoleCommand("zzmemnote", ConsoleCommandManager::NoArgHandler([] {}), "");
    EXPECT_EQ(ConsoleCommandManager::helpText("zzmem"), "zzmemchk - records zzmemchk\nzzmemget - records zzmemget\nzzmemnote - \n");
    EXPECT_EQ(ConsoleCommandManager::helpText("zzMem"), "");
    // An empty filter lists the whole registry, which can hold commands from elsewhere in the
    // process, so this text is searched rather than compared.
    const std::string all = ConsoleCommandManager::helpText("");
    EXPECT_NE(all.find("help - Lists all commands available to be called from console\n"), std::string::npos);
    EXPECT_NE(all.find("zzother - records zzother\n"), std::string::npos);
}

TEST_F(ConsoleCommands, TheHelpCommandLogsTheListing) {
    record("zzlisted");
    ConsoleCommandManager::CallConsoleCommand("help zzlisted");
    EXPECT_TRUE(log->contains("zzlisted - records zzlisted", LogType::Log));
}

// Both the query and the removal ignore case. The help command is present although no test
// registers it.
TEST_F(ConsoleCommands, UnregisteringRemovesAndUnknownNamesAreIgnored) {
    record("gone");
    EXPECT_TRUE(ConsoleCommandManager::IsConsoleCommandRegistered("GONE"));
    ConsoleCommandManager::UnregisterConsoleCommand("Gone");
    EXPECT_FALSE(ConsoleCommandManager::IsConsoleCommandRegistered("gone"));
    ConsoleCommandManager::UnregisterConsoleCommand("never-registered");
    EXPECT_EQ(log->count(LogType::Warning), 0u);
    EXPECT_TRUE(ConsoleCommandManager::IsConsoleCommandRegistered("help"));
}

// The exception must not leave CallConsoleCommand: its text goes into one error line with the
// command's name, and the next command still runs.
TEST_F(ConsoleCommands, AHandlerThatThrowsIsLoggedAndTheCallerGoesOn) {
    registered.push_back("boom");
    ConsoleCommandManager::RegisterConsoleCommand(
        "boom", ConsoleCommandManager::Handler([](const std::string&) { throw std::runtime_error("bad argument"); }), "");
    record("after");
    ConsoleCommandManager::CallConsoleCommand("boom x");
    EXPECT_TRUE(log->containsError("Console command \"boom\" failed: bad argument"));
    ConsoleCommandManager::CallConsoleCommand("after y");
    EXPECT_EQ(calls, std::vector<std::string>{"after(y)"});
}

// The first call adds 1 and swaps the entry, the second runs the replacement and adds 10, which
// makes 11. The registry therefore has to keep the running handler alive while its own entry is
// overwritten; otherwise the closure would be destroyed in the middle of its call.
TEST_F(ConsoleCommands, AHandlerMayReplaceItselfWhileRunning) {
    registered.push_back("selfswap");
    int runs = 0;
    ConsoleCommandManager::RegisterConsoleCommand("selfswap", ConsoleCommandManager::NoArgHandler([&runs] {
                                                      ++runs;
                                                      ConsoleCommandManager::RegisterConsoleCommand(
                                                          "selfswap", ConsoleCommandManager::NoArgHandler([&runs] { runs += 10; }), "");
                                                  }),
                                                  "");
    ConsoleCommandManager::CallConsoleCommand("selfswap");
    ConsoleCommandManager::CallConsoleCommand("selfswap");
    EXPECT_EQ(runs, 11);
}

}  // namespace
}  // namespace hm::game

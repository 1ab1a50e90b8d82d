/*
 * Checks the desktop controller, with its resolution and frame rate commands and its F3 pause, and
 * the network speed measurement. The controller behaves differently by platform, so each test sets
 * the platform before creating it. The speed measurement runs without a network or a real clock:
 * its static hooks are replaced by a download that writes a small file and moves a counter
 * forward, which makes every speed predictable.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "game/devtools/GeneralController.h"
#include "game/devtools/NetworkSpeedTest.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class DesktopController : public test::EngineFixture {
protected:
    // The controller's commands sit in the process-wide registry and would otherwise still be
    // there when the phone test expects them to be missing.
    void TearDown() override {
        ConsoleCommandManager::UnregisterConsoleCommand("res");
        ConsoleCommandManager::UnregisterConsoleCommand("framerate");
        ScriptedInput::clear();
        Time::setTimeScale(1.0f);
        EngineFixture::TearDown();
    }
    // Call this after setPlatform: by the time it returns, the controller has already decided
    // whether to register its commands.
    GeneralController* make() {
        auto* controller = GameObject::create("GeneralController")->addComponent<GeneralController>();
        stepFrames(1);
        return controller;
    }
};

// A bad or missing number sets 30 instead of keeping the current rate: after 60, "framerate abc"
// goes back to 30. A fraction is refused as a whole, so 6.5 gives 30 and not 6.
TEST_F(DesktopController, FramerateTakesAWholeNumberAndFallsBackToThirty) {
    Application::setPlatform(RuntimePlatform::LinuxPlayer);
    make();
    EXPECT_EQ(Application::targetFrameRate(), 30);
    struct Case {
        const char* line;
        int rate;
    };
    for (Case c : {Case{"framerate 60", 60}, Case{"framerate abc", 30}, Case{"framerate 45", 45}, Case{"framerate", 30},
                   Case{"framerate 6.5", 30}}) {
        ConsoleCommandManager::CallConsoleCommand(c.line);
        EXPECT_EQ(Application::targetFrameRate(), c.rate) << c.line;
    }
    // A resolution needs two whole numbers; one alone, or a second that cannot be read, is
    // refused.
    EXPECT_FALSE(GeneralController::SetResolution("800"));
    EXPECT_FALSE(GeneralController::SetResolution("800 x"));
    EXPECT_TRUE(GeneralController::SetResolution("800 600"));
}

TEST_F(DesktopController, F3PausesAndF3AgainGivesTimeScaleOneBack) {
    Application::setPlatform(RuntimePlatform::LinuxPlayer);
    GeneralController* controller = make();
    // Resuming sets the scale to 1 and does not restore this 0.5, which is lost by pausing.
    Time::setTimeScale(0.5f);
    ScriptedInput::keyPress(KeyCode::F3);
    stepFrames(3);
    EXPECT_TRUE(controller->paused());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // Key presses are still noticed at time scale 0; otherwise the game could not be resumed this
    // way.
    ScriptedInput::keyPress(KeyCode::F3);
    stepFrames(3);
    EXPECT_FALSE(controller->paused());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(DesktopController, OnAPhoneNeitherCommandNorKeyDoesAnything) {
    Application::setPlatform(RuntimePlatform::Android);
    GeneralController* controller = make();
    EXPECT_FALSE(ConsoleCommandManager::IsConsoleCommandRegistered("res"));
    EXPECT_FALSE(ConsoleCommandManager::IsConsoleCommandRegistered("framerate"));
    ScriptedInput::keyPress(KeyCode::F3);
    stepFrames(3);
    EXPECT_FALSE(controller->paused());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// Replaces the clock and the download of the static speed test. The reset before each test clears
// earlier measurements, and the one afterwards drops the hooks, which capture this fixture.
class SpeedTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        NetworkSpeedTest::resetForTests();
        // The address only has to be non-empty, since the replaced download ignores it.
        NetworkSpeedTest::testFileUrl = "https://example.invalid/big.bin";
        NetworkSpeedTest::tickMilliseconds = [this] { return ticks; };
        NetworkSpeedTest::download = [this](const std::string&, const std::string& path) {
            downloadedTo = path;
            // The counter moves only here, so the time measured around a download is exactly this
            // step: it goes from 1000 to 1512 in the first and to 2536 in the second.
            ticks += 512 * ++downloads;  // the n-th download takes n times 0.512 s
            return Files::writeText(path, "data");
        };
    }
    void TearDown() override {
        NetworkSpeedTest::resetForTests();
        EngineFixture::TearDown();
    }
    long long ticks = 1000;
    int downloads = 0;
    std::string downloadedTo;
};

TEST_F(SpeedTest, TheDownloadGoesIntoTheDataFolderAndIsRemovedAfterwards) {
    ASSERT_TRUE(NetworkSpeedTest::MeasureNetworkSpeed(std::chrono::system_clock::now()));
    const std::string folder = Application::dataFolderPath();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // path begins with the data folder.
    EXPECT_EQ(downloadedTo.rfind(folder + "/", 0), 0u) << downloadedTo;
    EXPECT_EQ(downloadedTo.find('\\'), std::string::npos);
    EXPECT_FALSE(Files::exists(downloadedTo));
    ASSERT_EQ(NetworkSpeedTest::internetSpeed().size(), 1u);
    EXPECT_DOUBLE_EQ(NetworkSpeedTest::internetSpeed()[0].second, 20.0);  // 1024 / 0.512 = 2000
}

TEST_F(SpeedTest, The21stMeasurementDropsTheOldestAndNothingIsMeasuredWithoutAnAddress) {
    for (int i = 0; i < 21; ++i) ASSERT_TRUE(NetworkSpeedTest::MeasureNetworkSpeed(std::chrono::system_clock::now()));
    ASSERT_EQ(NetworkSpeedTest::internetSpeed().size(), 20u);
    // 2000 / n rounded, over a hundred: the first kept is the second measurement's.
    EXPECT_DOUBLE_EQ(NetworkSpeedTest::internetSpeed().front().second, 10.0);
    // The 21st download gives 2000 / 21, about 95.2, which rounds to 95 and is stored as 0.95.
    EXPECT_DOUBLE_EQ(NetworkSpeedTest::internetSpeed().back().second, 0.95);
    NetworkSpeedTest::testFileUrl.clear();
    // A refused measurement also leaves the list as it was.
    EXPECT_FALSE(NetworkSpeedTest::MeasureNetworkSpeed(std::chrono::system_clock::now()));
    EXPECT_EQ(NetworkSpeedTest::internetSpeed().size(), 20u);
}

// The value is 1024 divided by the seconds, rounded to a whole number and then divided by 100: one
// second gives 1024 and so 10.24. Halves go to the even neighbour, so 2.5 becomes 0.02, where
// rounding halves up would give 0.03.
TEST(SpeedValue, RoundsHalfToEvenThenDividesByAHundred) {
    EXPECT_DOUBLE_EQ(NetworkSpeedTest::speedValue(1.0), 10.24);
    EXPECT_DOUBLE_EQ(NetworkSpeedTest::speedValue(2.048), 5.0);  // 500 exactly
    EXPECT_DOUBLE_EQ(NetworkSpeedTest::speedValue(1024.0 / 2.5), 0.02);  // 2.5 rounds to 2
    EXPECT_DOUBLE_EQ(NetworkSpeedTest::speedValue(1024.0 / 3.5), 0.04);  // 3.5 rounds to 4
}

} // namespace
} // namespace hm::game

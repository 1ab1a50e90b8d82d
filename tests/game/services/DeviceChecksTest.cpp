/*
 * Exercises two device checks: the one-shot test of system memory against a minimum, and the step
 * that turns the graphics device name into a quality level and applies it. The device is faked
 * through SystemInfo and Screen, which have to be set before the code under test reads them. Both
 * parts remember their outcome between calls, and for quality that state is process-wide. So the
 * fixtures reset the process before each test, and some tests clear the memory themselves to start
 * a second case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "game/services/DeviceMemoryVerification.h"
#include "game/citymap/MeshCombine.h"
#include "game/services/QualityManager.h"
#include "tests/game/core/FlowTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class DeviceChecks : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
        check = GameObject::create("Memory")->addComponent<DeviceMemoryVerification>();
        // Counting the event, rather than setting a flag, lets a test tell one notification from
        // two.
        check->OnInsufficientMemory.add([this] { ++insufficient; });
    }
    DeviceMemoryVerification* check = nullptr;
    int insufficient = 0;
};

TEST_F(DeviceChecks, MemoryExactlyAtTheMinimumPassesAndOneMegabyteLessFailsOnce) {
    struct Case {
        int deviceMb;
        bool met;
    };
    // The limit is inclusive: with a minimum of 1600, a device of 1600 passes and one of 1599 is
    // refused.
    for (const Case& c : std::vector<Case>{{1600, true}, {1599, false}, {8000, true}}) {
        SCOPED_TRACE(c.deviceMb);
        insufficient = 0;
        // The component keeps its first answer, and isRequirementCalculate marks that it has one.
        // Both flags are cleared so that one component can serve every case; otherwise the second
        // case would still report the result of the first.
        check->isRequirementCalculate = false;
        check->isRequirementsMet = false;
        SystemInfo::setSystemMemorySize(c.deviceMb);
        check->CheckMemoryRequirementsForUserDevice(1600);
        EXPECT_EQ(check->IsRequirementsMet(), c.met);
        EXPECT_EQ(insufficient, c.met ? 0 : 1);
        // Later calls test nothing, whatever minimum they bring.
        check->CheckMemoryRequirementsForUserDevice(c.met ? 100000 : 0);
        // The second minimum would reverse the answer if it were tested: 100000 would refuse the
        // 1600 MB device and 0 would accept the 1599 MB one. An unchanged result therefore proves
        // that the first answer was kept.
        EXPECT_EQ(check->IsRequirementsMet(), c.met);
        EXPECT_EQ(insufficient, c.met ? 0 : 1);
        EXPECT_EQ(check->minimumMemoryRequirements, 1600);
    }
}

TEST_F(DeviceChecks, AForcedMinimumWinsAndTheRemoteOneIsNotStored) {
    // The device's 2000 MB lies between the two minimums: enough for the 1600 passed in, too
    // little for the forced 3000. The refusal shows which of them was compared.
    check->forceMemoryRequirements = true;
    check->minimumMemoryRequirements = 3000;
    SystemInfo::setSystemMemorySize(2000);
    check->CheckMemoryRequirementsForUserDevice(1600);
    EXPECT_FALSE(check->IsRequirementsMet());
    EXPECT_EQ(check->minimumMemoryRequirements, 3000);
}

TEST_F(DeviceChecks, ADeviceThatCannotTellItsMemoryIsNotRefused) {
    // A size of 0 counts as unknown and not as too small. A plain comparison of 0 with 1600 would
    // refuse the device; here it passes and leaves a warning in the log.
    SystemInfo::setSystemMemorySize(0);
    check->CheckMemoryRequirementsForUserDevice(1600);
    EXPECT_TRUE(check->IsRequirementsMet());
    EXPECT_EQ(insufficient, 0);
    EXPECT_TRUE(log->contains("unknown", LogType::Warning));
}

TEST_F(DeviceChecks, ClosingTheApplicationQuitsAndAllowsANewCheck) {
    // The check has to run first, so that the flag is set and the last expectation shows
    // CloseApplication clearing it.
    SystemInfo::setSystemMemorySize(1000);
    check->CheckMemoryRequirementsForUserDevice(1600);
    check->CloseApplication();
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_FALSE(check->isRequirementCalculate);
}

TEST(QualityLevels, TheGraphicsDeviceNameChoosesTheLevel) {
    struct Case {
        const char* name;
        int level;
    };
    // Neighbouring numbers pin the steps: 405 and 406 separate levels 0 and 1, 417 and 418
    // separate 1 and 2, and G50 and G51 do the same for Mali. Levels do not simply rise with the
    // number, since Adreno 418 gives 2 but 506 gives 1. The Mali families differ too: G72 reaches
    // 2 while 400 stays at 0. A known family without a usable number, because digits are absent or
    // too many, falls to 0.
    const std::vector<Case> cases = {
        {"Adreno (TM) 405", 0},  {"Adreno (TM) 330", 1}, {"Adreno (TM) 418", 2}, {"Adreno (TM) 320", 0},
        {"Adreno (TM) 406", 1},  {"Adreno (TM) 417", 1}, {"Adreno (TM) 506", 1}, {"Adreno (TM) 540", 2},
        {"Mali-G72", 2},         {"Mali-G51", 1},        {"Mali-G50", 0},        {"Mali-760", 2},
        {"Mali-T720", 1},        {"Mali-400 MP", 0},     {"Mali-T830 MP2", 2},   {"NVIDIA Tegra X1", 2},
        {"NVIDIA GeForce", 1},   {"PowerVR Rogue GE8320", 0}, {"Null Device", 0}, {"Adreno (TM)", 0},
        {"Mali-T99999999999999", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(QualityManager::CalculateQualityLevelAdroid(c.name), c.level) << c.name;
}

TEST(QualityLevels, TheNumberOfANameIsAllItsDigitsJoined) {
    // The digits 8, 3, 0 of the model and the 2 of the suffix become 8302, so a suffix can make
    // the number ten times larger. Limits compared with this number have to allow for that.
    EXPECT_EQ(QualityManager::numberInName("mali-t830 mp2"), 8302);
    EXPECT_EQ(QualityManager::numberInName("no digits"), std::nullopt);
    EXPECT_EQ(QualityManager::numberInName("99999999999"), std::nullopt) << "too large for an integer";
}

class QualitySettingsApplied : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        test::flow::resetProcessState();
    }
};

TEST_F(QualitySettingsApplied, TheLowLevelHalvesAWideScreenOnceAndDropsTheEffects) {
    // Halving gives 2560 / 2 = 1280 by 1440 / 2 = 720.
    Screen::setSize(2560, 1440);
    SystemInfo::setGraphicsDeviceName("Adreno (TM) 305");
    GameObject* planetFx = GameObject::create("PlanetFx");
    planetFx->setTag("Planet_FX");
    QualityManager::CalculateQualitySettings();
    EXPECT_EQ(QualityManager::GetSelectedQuality(), 0);
    EXPECT_EQ(Application::targetFrameRate(), 25);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_FALSE(planetFx->activeSelf());
    EXPECT_TRUE(Shader::isKeywordEnabled("FANCY_OFF"));
    EXPECT_FALSE(Shader::isKeywordEnabled("FANCY_ON"));
    EXPECT_EQ(QualitySettings::getQualityLevel(), 0);
    // The getter starts from the real width: 2560 / 2 = 1280. Halving the already reduced screen
    // would give 640.
    EXPECT_EQ(QualityManager::GetScreenWidth(), 1280) << "the real size, halved at the low level";
    QualityManager::CalculateQualitySettings();
    EXPECT_EQ(Screen::width(), 1280) << "the automatic halving happens once";
    QualityManager::SetLowResolution(true);
    EXPECT_EQ(Screen::width(), 1280) << "a 1280-wide screen is not halved, even on request";
}

TEST_F(QualitySettingsApplied, NarrowScreensAndHigherLevelsKeepTheResolution) {
    // The same low-level device as in the previous test, so only the narrower screen can explain
    // why 1440 is kept.
    Screen::setSize(1440, 900);
    SystemInfo::setGraphicsDeviceName("Adreno (TM) 305");
    QualityManager::CalculateQualitySettings();
    EXPECT_EQ(Screen::width(), 1440);
    // Halving happens once per process, so without this reset an unchanged 2560 would prove
    // nothing about the higher level.
    QualityManager::resetForTests();
    Screen::setSize(2560, 1440);
    SystemInfo::setGraphicsDeviceName("Adreno (TM) 640");
    QualityManager::CalculateQualitySettings();
    EXPECT_EQ(QualityManager::GetSelectedQuality(), 2);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_EQ(Screen::width(), 2560);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 2);
}

TEST_F(QualitySettingsApplied, MeshesAreMergedFromSixteenHundredMegabytes) {
    SystemInfo::setSystemMemorySize(1600);
    EXPECT_TRUE(QualityManager::ShouldMergeMeshes());
    SystemInfo::setSystemMemorySize(1599);
    EXPECT_FALSE(QualityManager::ShouldMergeMeshes());
    // The quality step switches the city's merging to match.
    QualityManager::CalculateQualitySettings();
    // The memory size is still 1599 from the check above, one below the limit.
    EXPECT_FALSE(MeshCombine::MergingEnabled);
    SystemInfo::setSystemMemorySize(4096);
    QualityManager::CalculateQualitySettings();
    EXPECT_TRUE(MeshCombine::MergingEnabled);
}

} // namespace
} // namespace hm::game

/*
 * Checks how values of mixed types become the text that crash reports carry. The helper formats
 * its arguments and hands them to the crash reporter, where they are read back as recent log
 * lines, as the latest value of a key, or as the raw breadcrumb file. Formatting depends on the
 * application's culture, which is process-wide state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "game/core/EquipmentIds.h"
#include "game/services/CrashlyticsHelper.h"
#include "platform/crash/CrashReporter.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class Breadcrumbs : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::CrashReporter::resetForTests();
    }
    void TearDown() override {
        // Undoes the culture change here rather than in the test, so that it also happens after a
        // failed assertion.
        Application::setCultureName("en-US");
        EngineFixture::TearDown();
    }
};

TEST_F(Breadcrumbs, ALogLineJoinsItsPartsWithSingleBlanksAndAbsentPartsAreEmpty) {
    CrashlyticsHelper::Log("a", std::optional<std::string>(), 3);
    CrashlyticsHelper::Log("Player navigates to", std::string("ShopPanel"));
    const char* none = nullptr;
    CrashlyticsHelper::Log(none, true, 2.5f);
    auto lines = platform::CrashReporter::recentLogLines();
    ASSERT_EQ(lines.size(), 3u);
    // The absent middle part becomes empty text but keeps its separators: "a", blank, nothing,
    // blank, "3" gives two blanks in a row.
    EXPECT_EQ(lines[0], "a  3");
    EXPECT_EQ(lines[1], "Player navigates to ShopPanel");
    // A null string in first place leaves its blank at the start of the line.
    EXPECT_EQ(lines[2], " True 2.5");
}

TEST_F(Breadcrumbs, KeyValuesTakeTheTextOfTheirType) {
    CrashlyticsHelper::SetKeyValue("GPGS_Logged_In", true);
    CrashlyticsHelper::SetKeyValue("Profile_Size", 1234);
    CrashlyticsHelper::SetKeyValue("Video_DPI", 160.0f);
    CrashlyticsHelper::SetKeyValue("Gear", EquipmentIds::HEALTH_PACK);
    CrashlyticsHelper::SetKeyValue("Active_Scene", "MainMenu");
    EXPECT_EQ(platform::CrashReporter::keyValue("GPGS_Logged_In"), "True");
    EXPECT_EQ(platform::CrashReporter::keyValue("Profile_Size"), "1234");
    // A float without a fraction is written without a decimal point, so 160.0 becomes "160".
    EXPECT_EQ(platform::CrashReporter::keyValue("Video_DPI"), "160");
    // An enum value is stored under its name, not its number.
    EXPECT_EQ(platform::CrashReporter::keyValue("Gear"), "HEALTH_PACK");
    EXPECT_EQ(platform::CrashReporter::keyValue("Active_Scene"), "MainMenu");
}

TEST_F(Breadcrumbs, AnAbsentValueLeavesTheKeyAsItWas) {
    CrashlyticsHelper::SetKeyValue("Active_Panel", "Shop");
    // An absent value skips the write, unlike in Log, where it turns into empty text. Writing an
    // empty value here would wipe the last known panel.
    CrashlyticsHelper::SetKeyValue("Active_Panel", std::optional<std::string>());
    const char* none = nullptr;
    CrashlyticsHelper::SetKeyValue("Active_Panel", none);
    EXPECT_EQ(platform::CrashReporter::keyValue("Active_Panel"), "Shop");
}

TEST_F(Breadcrumbs, FloatsFollowTheCulturesDecimalSeparator) {
    Application::setCultureName("de-DE");
    CrashlyticsHelper::SetKeyValue("Video_DPI", 401.5f);
    // The comma comes from the German culture; the same number written again under en-GB replaces
    // it with a point.
    EXPECT_EQ(platform::CrashReporter::keyValue("Video_DPI"), "401,5");
    Application::setCultureName("en-GB");
    CrashlyticsHelper::SetKeyValue("Video_DPI", 401.5f);
    EXPECT_EQ(platform::CrashReporter::keyValue("Video_DPI"), "401.5");
}

TEST_F(Breadcrumbs, EveryCallIsOneLineOfTheBreadcrumbFile) {
    CrashlyticsHelper::Log("two\nlines");
    CrashlyticsHelper::SetKeyValue("HC", 5);
    CrashlyticsHelper::SetUserName("Ann");
    auto text = Files::readText(platform::CrashReporter::filePath());
    ASSERT_TRUE(text);
    // The line break inside the message is stored as a backslash and the letter n, so the three
    // calls give exactly three lines.
    EXPECT_EQ(*text, "log: two\\nlines\nkey: HC=5\nuser-name: Ann\n");
    EXPECT_EQ(platform::CrashReporter::userName(), "Ann");
}

}  // namespace
}  // namespace hm::game

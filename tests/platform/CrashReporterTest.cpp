/*
 * Checks the crash reporter's two records: the keys and recent lines held in memory, and the
 * breadcrumb file that gets a line for each call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Files.h"
#include "platform/crash/CrashReporter.h"
#include "tests/support/EngineFixture.h"

namespace hm::platform {
namespace {

class CrashStandIn : public test::EngineFixture {
protected:
    // The reporter's state is static, so each test starts by clearing it.
    void SetUp() override {
        EngineFixture::SetUp();
        CrashReporter::resetForTests();
    }
};

TEST_F(CrashStandIn, KeepsTheLastValueOfEveryKeyAndTheRecentLines) {
    CrashReporter::setKeyValue("SC", "1");
    CrashReporter::setKeyValue("SC", "2");
    for (int i = 0; i < 70; ++i) CrashReporter::log("line " + std::to_string(i));
    EXPECT_EQ(CrashReporter::keyValue("SC"), "2");
    EXPECT_EQ(CrashReporter::keyValue("missing"), "");
    auto lines = CrashReporter::recentLogLines();
    ASSERT_EQ(lines.size(), CrashReporter::kMaxRecentLines);
    EXPECT_EQ(lines.front(), "line 6");
    EXPECT_EQ(lines.back(), "line 69");
}

TEST_F(CrashStandIn, WritesOneLinePerCallToTheBreadcrumbFile) {
    CrashReporter::log("Ads Initialized");
    CrashReporter::setKeyValue("Active_Scene", "Main\nMenu");
    CrashReporter::setUserName("Ann");
    CrashReporter::setUserIdentifier("42");
    auto text = Files::readText(dataDir.string() + "/crash-breadcrumbs.txt");
    ASSERT_TRUE(text);
    // The line break inside the value is written as a backslash and n, which keeps one call on one
    // line.
    EXPECT_EQ(*text, "log: Ads Initialized\nkey: Active_Scene=Main\\nMenu\nuser-name: Ann\nuser-id: 42\n");
    EXPECT_EQ(CrashReporter::userIdentifier(), "42");
}

}  // namespace
}  // namespace hm::platform

#include "engine/app/PlayerPrefs.h"

#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "tests/engine/app/AppTestFolder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace hm {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public test::AppFolderTest {
protected:
    std::vector<std::string> filesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().string());
        return out;
    }
    void writeFile(const std::string& name, const std::string& text) {
        ASSERT_TRUE(Files::writeText(path(name), text));
    }
    std::string readFile(const std::string& name) { return Files::readText(path(name)).value_or("<missing>"); }
};

TEST_F(PlayerPrefsTest, EachTypeSurvivesSaveAndReload) {
    const std::string text = "line one\nquote \" back\\slash \xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80";
    PlayerPrefs::setString("profile", text);
    PlayerPrefs::setString("empty", "");
    PlayerPrefs::setInt("min", INT_MIN);
    PlayerPrefs::setInt("max", INT_MAX);
    PlayerPrefs::setFloat("tenth", 0.1f);
    PlayerPrefs::setFloat("tiny", 1e-45f);
    PlayerPrefs::setFloat("negzero", -0.0f);
    PlayerPrefs::setFloat("inf", std::numeric_limits<float>::infinity());
    PlayerPrefs::setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(PlayerPrefs::save());
    EXPECT_FALSE(PlayerPrefs::isDirty());

    PlayerPrefs::reload();
    EXPECT_EQ(PlayerPrefs::getString("profile"), text);
    EXPECT_TRUE(PlayerPrefs::hasKey("empty"));
    EXPECT_EQ(PlayerPrefs::getString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::getInt("min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::getInt("max"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::getFloat("tenth"), 0.1f);
    EXPECT_EQ(PlayerPrefs::getFloat("tiny"), 1e-45f);
    EXPECT_TRUE(std::signbit(PlayerPrefs::getFloat("negzero")));
    EXPECT_EQ(PlayerPrefs::getFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(PlayerPrefs::getFloat("nan")));
}

TEST_F(PlayerPrefsTest, MissingKeyOrOtherTypeGivesTheDefault) {
    PlayerPrefs::setInt("n", 5);
    PlayerPrefs::setString("s", "5");
    EXPECT_EQ(PlayerPrefs::getString("n", "d"), "d");
    EXPECT_EQ(PlayerPrefs::getFloat("n", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::getInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::getInt("absent", 42), 42);
    EXPECT_FALSE(PlayerPrefs::hasKey("absent"));
    PlayerPrefs::setString("n", "now text"); // a set replaces the type
    EXPECT_EQ(PlayerPrefs::getInt("n", -1), -1);
    EXPECT_EQ(PlayerPrefs::getString("n"), "now text");
}

TEST_F(PlayerPrefsTest, DeletesAreSavedAndUnsavedChangesAreNotOnDisk) {
    PlayerPrefs::setInt("a", 1);
    PlayerPrefs::setInt("b", 2);
    PlayerPrefs::setInt("c", 3);
    ASSERT_TRUE(PlayerPrefs::save());
    PlayerPrefs::deleteKey("a");
    ASSERT_TRUE(PlayerPrefs::save());
    PlayerPrefs::setInt("b", 20); // not saved
    PlayerPrefs::reload();
    EXPECT_FALSE(PlayerPrefs::hasKey("a"));
    EXPECT_EQ(PlayerPrefs::getInt("b"), 2);
    PlayerPrefs::deleteAll();
    ASSERT_TRUE(PlayerPrefs::save());
    PlayerPrefs::reload();
    EXPECT_TRUE(PlayerPrefs::keys().empty());
}

TEST_F(PlayerPrefsTest, SaveKeepsThePreviousGoodFileAsBackupAndLeavesNoTemporaries) {
    PlayerPrefs::setInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::save());
    const std::string first = readFile("prefs.json");
    PlayerPrefs::setInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::save());
    EXPECT_EQ(readFile("prefs.json.bak"), first);
    EXPECT_NE(readFile("prefs.json"), first);
    EXPECT_EQ(filesStartingWith("prefs.json").size(), 2u); // prefs.json and prefs.json.bak only
}

TEST_F(PlayerPrefsTest, TruncatedFileFallsBackToTheBackupWithAnError) {
    PlayerPrefs::setInt("coins", 100);
    PlayerPrefs::setString("name", "Ann");
    ASSERT_TRUE(PlayerPrefs::save());
    PlayerPrefs::setInt("coins", 200);
    ASSERT_TRUE(PlayerPrefs::save());
    const std::string good = readFile("prefs.json");
    const std::string truncated = good.substr(0, good.size() / 2);
    writeFile("prefs.json", truncated);

    test::LogCapture log;
    PlayerPrefs::reload();
    EXPECT_EQ(PlayerPrefs::getInt("coins"), 100); // the backup's value
    EXPECT_EQ(PlayerPrefs::getString("name"), "Ann");
    EXPECT_TRUE(log.containsError("damaged"));
    EXPECT_TRUE(log.containsError("backup"));

    // The damaged file is kept aside, byte for byte.
    auto aside = filesStartingWith("prefs.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Files::readText(aside[0]), truncated);

    // The next save puts a good prefs.json back.
    EXPECT_TRUE(PlayerPrefs::isDirty());
    ASSERT_TRUE(PlayerPrefs::save());
    PlayerPrefs::reload();
    EXPECT_EQ(PlayerPrefs::getInt("coins"), 100);
    EXPECT_EQ(Files::readText(aside[0]), truncated);
}

// The settings hold the device secret: a damaged file is described by where and why, never by
// what it holds.
TEST_F(PlayerPrefsTest, TheDamageReportNamesThePositionAndNeverTheContent) {
    const std::string secret(1500, 'S');
    writeFile("prefs.json", "{\"deviceSecret\":{\"t\":\"s\",\"v\":\"" + secret);
    writeFile("prefs.json.bak", "{\"k\":{\"t\":\"s\",\"v\":\"SSSSSSSSSSSSSSSSSSSSSSSS!" + secret + "x\"},}");
    test::LogCapture log;
    PlayerPrefs::reload();
    EXPECT_EQ(PlayerPrefs::getString("k"), "");
    EXPECT_TRUE(log.containsError("damaged"));
    EXPECT_TRUE(log.containsError("column"));
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find("SSSSSSSS"), std::string::npos) << line.text.substr(0, 200);
}

// A save cut short leaves its full-size temporary copy; the next start clears those of writers
// that are gone and leaves a write in progress alone.
TEST_F(PlayerPrefsTest, TemporaryFilesOfInterruptedSavesAreRemovedAtStart) {
    PlayerPrefs::setInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::save());
    PlayerPrefs::setInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::save());
    const std::string gone = std::to_string(std::numeric_limits<int>::max() - 7);
    const std::string mine = std::to_string(::getpid());
    for (const std::string& name : {"prefs.json.tmp-" + gone + "-0", "prefs.json.bak.tmp-" + gone + "-3",
                                    "prefs.json.tmp-" + mine + "-99", std::string("prefs.json.tmp-garbage"),
                                    "prefs.jsonx.tmp-" + gone + "-0"})
        writeFile(name, std::string(4096, 'x'));
    // One of this process, but old: a leftover of an earlier process that had the same id.
    const std::string old = path("prefs.json.bak.tmp-" + mine + "-98");
    writeFile("prefs.json.bak.tmp-" + mine + "-98", "x");
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(2));

    PlayerPrefs::reload();
    EXPECT_EQ(PlayerPrefs::getInt("a"), 2);
    std::vector<std::string> left;
    for (const auto& f : filesStartingWith("prefs.json")) left.push_back(fs::path(f).filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"prefs.json", "prefs.json.bak", "prefs.json.tmp-" + mine + "-99",
                                              "prefs.jsonx.tmp-" + gone + "-0"}));
}

TEST_F(PlayerPrefsTest, TheKindOfAStoredValueCanBeAsked) {
    PlayerPrefs::setInt("i", 5);
    PlayerPrefs::setFloat("f", 0.25f);
    PlayerPrefs::setString("s", "text");
    EXPECT_EQ(PlayerPrefs::typeOf("i"), PlayerPrefs::Type::Int);
    EXPECT_EQ(PlayerPrefs::typeOf("f"), PlayerPrefs::Type::Float);
    EXPECT_EQ(PlayerPrefs::typeOf("s"), PlayerPrefs::Type::String);
    EXPECT_EQ(PlayerPrefs::typeOf("none"), PlayerPrefs::Type::None);
    EXPECT_EQ(PlayerPrefs::valueText("i"), "5");
    EXPECT_EQ(PlayerPrefs::valueText("f"), "0.25");
    EXPECT_EQ(PlayerPrefs::valueText("s"), "text");
    EXPECT_EQ(PlayerPrefs::valueText("none"), "");
}

TEST_F(PlayerPrefsTest, BothFilesDamagedStartsEmptyAndKeepsBothAside) {
    writeFile("prefs.json", "{\"coins\":{\"t\":\"i\",");
    writeFile("prefs.json.bak", "not json at all");
    test::LogCapture log;
    EXPECT_EQ(PlayerPrefs::getInt("coins", -1), -1);
    EXPECT_TRUE(PlayerPrefs::keys().empty());
    EXPECT_GE(log.count(LogType::Error), 2u);
    EXPECT_TRUE(log.containsError("empty settings"));

    auto mainAside = filesStartingWith("prefs.json.corrupt-");
    auto bakAside = filesStartingWith("prefs.json.bak.corrupt-");
    ASSERT_EQ(mainAside.size(), 1u);
    ASSERT_EQ(bakAside.size(), 1u);
    EXPECT_EQ(Files::readText(mainAside[0]), "{\"coins\":{\"t\":\"i\",");
    EXPECT_EQ(Files::readText(bakAside[0]), "not json at all");

    PlayerPrefs::setInt("coins", 5);
    ASSERT_TRUE(PlayerPrefs::save());
    PlayerPrefs::reload();
    EXPECT_EQ(PlayerPrefs::getInt("coins"), 5);
    EXPECT_EQ(Files::readText(mainAside[0]), "{\"coins\":{\"t\":\"i\",");
}

TEST_F(PlayerPrefsTest, MalformedEntryMakesTheFileDamaged) {
    PlayerPrefs::setInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::save());
    PlayerPrefs::setInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::save());
    for (const char* bad : {R"({"a":{"t":"i","v":"x"}})", R"({"a":{"t":"i","v":1.5}})", R"({"a":{"t":"q","v":1}})",
                            R"({"a":5})", R"([1,2])", R"({"a":{"t":"i","v":99999999999}})"}) {
        SCOPED_TRACE(bad);
        writeFile("prefs.json", bad);
        test::LogCapture log;
        PlayerPrefs::reload();
        EXPECT_EQ(PlayerPrefs::getInt("a"), 1);
        EXPECT_TRUE(log.containsError("damaged"));
    }
}

TEST_F(PlayerPrefsTest, MissingMainFileUsesTheBackup) {
    PlayerPrefs::setInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::save());
    PlayerPrefs::setInt("a", 2);
    ASSERT_TRUE(PlayerPrefs::save());
    fs::remove(path("prefs.json")); // as after a crash between backup and rename
    test::LogCapture log;
    PlayerPrefs::reload();
    EXPECT_EQ(PlayerPrefs::getInt("a"), 1);
    EXPECT_TRUE(log.contains("backup", LogType::Warning));
}

TEST_F(PlayerPrefsTest, SaveIntoAFileInsteadOfAFolderFails) {
    writeFile("not-a-folder", "x");
    Application::setDataFolder(path("not-a-folder"));
    PlayerPrefs::setInt("a", 1);
    test::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::save());
    EXPECT_TRUE(log.containsError("save failed"));
    EXPECT_TRUE(PlayerPrefs::isDirty());
    EXPECT_EQ(readFile("not-a-folder"), "x");
}

TEST_F(PlayerPrefsTest, SaveIntoAReadOnlyFolderFailsAndSucceedsLater) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through folder permissions";
    PlayerPrefs::setInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::save());
    PlayerPrefs::setInt("a", 2);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    test::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::save());
    EXPECT_TRUE(log.containsError("save failed"));
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_TRUE(PlayerPrefs::save());
    PlayerPrefs::reload();
    EXPECT_EQ(PlayerPrefs::getInt("a"), 2);
}

TEST_F(PlayerPrefsTest, ChangingTheDataFolderReadsTheNewFolder) {
    PlayerPrefs::setInt("where", 1);
    ASSERT_TRUE(PlayerPrefs::save());
    fs::create_directories(dir / "other");
    Application::setDataFolder(path("other"));
    EXPECT_FALSE(PlayerPrefs::hasKey("where"));
    PlayerPrefs::setInt("where", 2);
    ASSERT_TRUE(PlayerPrefs::save());
    EXPECT_TRUE(Files::exists(path("other/prefs.json")));
    Application::setDataFolder(dir.string());
    EXPECT_EQ(PlayerPrefs::getInt("where"), 1);
}

TEST_F(PlayerPrefsTest, ConcurrentWritersAndSavesKeepEveryValue) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) PlayerPrefs::setInt("k" + std::to_string(t) + "_" + std::to_string(i), i);
        });
    threads.emplace_back([] {
        for (int i = 0; i < 5; ++i) PlayerPrefs::save();
    });
    for (auto& th : threads) th.join();
    ASSERT_TRUE(PlayerPrefs::save());
    PlayerPrefs::reload();
    EXPECT_EQ(PlayerPrefs::keys().size(), 800u);
    EXPECT_EQ(PlayerPrefs::getInt("k3_199"), 199);
}

} // namespace
} // namespace hm

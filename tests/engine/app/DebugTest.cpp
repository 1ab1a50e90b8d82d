#include "engine/app/Debug.h"

#include "engine/app/Files.h"
#include "tests/engine/app/AppTestFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace hm {
namespace {

struct Captured {
    std::string text;
    LogType type;
};

class DebugTest : public test::AppFolderTest {
protected:
    void SetUp() override {
        AppFolderTest::SetUp();
        id = Debug::addListener([this](const std::string& text, const std::string&, LogType type) {
            std::lock_guard lock(mutex);
            lines.push_back({text, type});
        });
    }
    void TearDown() override {
        Debug::removeListener(id);
        Debug::setLogFile("");
        AppFolderTest::TearDown();
    }
    int id = 0;
    std::mutex mutex;
    std::vector<Captured> lines;
};

TEST_F(DebugTest, EveryKindReachesListeners) {
    Debug::log("info");
    Debug::logWarning("careful");
    Debug::logError("broken");
    Debug::logErrorFormat("missing row {0} in {1:00}", "hero", 7);
    Debug::logException(std::runtime_error("thrown"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].type, LogType::Log);
    EXPECT_EQ(lines[1].type, LogType::Warning);
    EXPECT_EQ(lines[2].type, LogType::Error);
    EXPECT_EQ(lines[3].text, "missing row hero in 07");
    EXPECT_EQ(lines[4].type, LogType::Exception);
    EXPECT_NE(lines[4].text.find("runtime_error"), std::string::npos);
    EXPECT_NE(lines[4].text.find("thrown"), std::string::npos);
}

TEST_F(DebugTest, InformationLinesAreLoggedInEveryBuild) {
    int evaluated = 0;
    auto message = [&] {
        ++evaluated;
        return std::string("computed");
    };
    HM_LOG(message());
    EXPECT_EQ(evaluated, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "computed");
    EXPECT_EQ(lines[0].type, LogType::Log);
}

TEST_F(DebugTest, RemovedListenerHearsNothingAndALoggingListenerDoesNotRecurse) {
    int calls = 0;
    int other = Debug::addListener([&](const std::string&, const std::string&, LogType) {
        ++calls;
        Debug::logError("from inside a listener");
    });
    Debug::log("one");
    EXPECT_EQ(calls, 1);
    Debug::removeListener(other);
    Debug::log("two");
    EXPECT_EQ(calls, 1);
}

TEST_F(DebugTest, LinesGoToTheLogFile) {
    const std::string file = path("log.txt");
    ASSERT_TRUE(Debug::setLogFile(file));
    Debug::logWarning("to the file");
    Debug::setLogFile("");
    Debug::logWarning("not to the file");
    auto text = Files::readText(file);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("[Warning] to the file"), std::string::npos);
    EXPECT_EQ(text->find("not to the file"), std::string::npos);
    EXPECT_FALSE(Debug::setLogFile(path("missing/folder/log.txt")));
}

TEST_F(DebugTest, ManyThreadsLogWithoutLosingLines) {
    bool echo = Debug::echoToStderr();
    Debug::setEchoToStderr(false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 100; ++i) Debug::logWarning("worker line");
        });
    for (auto& th : threads) th.join();
    Debug::setEchoToStderr(echo);
    std::lock_guard lock(mutex);
    EXPECT_EQ(lines.size(), 800u);
}

} // namespace
} // namespace hm

#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend/SocialSDKWrapper.h"

namespace hm::platform::backend {

// Log categories, the bits of the log level the game gives (ESCLogLevel).
enum class LogCategory : std::uint32_t {
    ConnectionState = 1,
    TimeStatus = 2,
    Events = 4,
    Connection = 8,
    Asks = 16,
    AsksReceivedJsons = 32,
    AsksSentJsons = 64,
    AsyncTasks = 128,
    Errors = 256,
    WebSockets = 512,
    Http = 1024,
    File = 2048,
    System = 4096,
};
const char* logCategoryName(LogCategory category);

// Lines waiting for CheckLogs. Any thread may add; CheckLogs hands them to the game's log
// callback on its own thread. Lines of a category the level leaves out are dropped at once,
// except errors, which are always kept: a fault must reach the game's log whatever the level.
// Lines read "[SocialSDKWrapper][<category>] <text>".
class LogQueue {
public:
    static constexpr std::size_t kMaxPendingLines = 2000;

    static LogQueue& instance();

    void setDelegate(std::int32_t level, SCLogCallback callback);
    void setLevel(std::int32_t level);
    std::int32_t level() const;
    void add(LogCategory category, const std::string& text);
    void flush();
    void clear();

private:
    mutable std::mutex mutex_;
    std::int32_t level_ = 0;
    SCLogCallback callback_ = nullptr;
    std::vector<std::string> lines_;
    std::size_t dropped_ = 0;
};

} // namespace hm::platform::backend

/*
 * Buffers log lines from several threads and delivers them in batches through one C callback. add
 * filters on the level in force when a line arrives, so a later level change leaves queued lines
 * alone. flush takes the whole queue under the mutex and calls out after releasing it. The same
 * mutex guards the level, the callback, the queue and the count of refused lines.
 */
#include "platform/backend/LogQueue.h"

namespace hm::platform::backend {

const char* logCategoryName(LogCategory category) {
    switch (category) {
    case LogCategory::ConnectionState: return "ConnectionState";
    case LogCategory::TimeStatus: return "TimeStatus";
    case LogCategory::Events: return "Events";
    case LogCategory::Connection: return "Connection";
    case LogCategory::Asks: return "Asks";
    case LogCategory::AsksReceivedJsons: return "AsksReceivedJsons";
    case LogCategory::AsksSentJsons: return "AsksSentJsons";
    case LogCategory::AsyncTasks: return "AsyncTasks";
    case LogCategory::Errors: return "Errors";
    case LogCategory::WebSockets: return "WebSockets";
    case LogCategory::Http: return "Http";
    case LogCategory::File: return "File";
    case LogCategory::System: return "System";
    }
    // Reached by a value that is no single named bit, such as 3.
    return "System";
}

LogQueue& LogQueue::instance() {
    // The object is never deleted, so code that runs during static destruction can still log.
    static LogQueue* queue = new LogQueue();
    return *queue;
}

void LogQueue::setDelegate(std::int32_t level, SCLogCallback callback) {
    std::lock_guard lock(mutex_);
    level_ = level;
    callback_ = callback;
}

void LogQueue::setLevel(std::int32_t level) {
    std::lock_guard lock(mutex_);
    level_ = level;
}

std::int32_t LogQueue::level() const {
    std::lock_guard lock(mutex_);
    return level_;
}

void LogQueue::add(LogCategory category, const std::string& text) {
    std::lock_guard lock(mutex_);
    auto bit = static_cast<std::uint32_t>(category);
    // With level 5 (bits 1 and 4), Events (4) passes, while Http (1024) gives 0 and is skipped.
    // Errors bypasses the test and is queued even at level 0.
    if (category != LogCategory::Errors && (static_cast<std::uint32_t>(level_) & bit) == 0) return;
    // A full queue keeps its oldest lines and counts new ones, errors included.
    if (lines_.size() >= kMaxPendingLines) {
        ++dropped_;
        return;
    }
    lines_.push_back(std::string("[SocialSDKWrapper][") + logCategoryName(category) + "] " + text);
}

void LogQueue::flush() {
    std::vector<std::string> lines;
    SCLogCallback callback = nullptr;
    {
        std::lock_guard lock(mutex_);
        // The swap is constant time, so threads calling add wait only briefly.
        lines.swap(lines_);
        if (dropped_ > 0) {
            // Refused lines arrived after the kept ones, so the notice goes last.
            lines.push_back("[SocialSDKWrapper][Errors] " + std::to_string(dropped_) +
                            " log lines were dropped: nobody collected them in time");
            dropped_ = 0;
        }
        callback = callback_;
    }
    // Without a callback the batch just taken is discarded, which also empties the queue.
    if (!callback) return;
    // The mutex is not recursive; calling out with it held would deadlock a callback that logs.
    for (const auto& line : lines) callback(line.c_str());
}

void LogQueue::clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    dropped_ = 0;
}

} // namespace hm::platform::backend

#pragma once

#include <cstdint>

namespace hm::server {

// Holds back a repeated log line: a few in a row, then one per interval, each saying how many
// were held back since the one before. Keeps a client that repeats a fault from filling the log.
class LogLimiter {
public:
    explicit LogLimiter(int burst = 3, std::int64_t intervalSeconds = 60) : burst_(burst), interval_(intervalSeconds) {}

    // True when a line may be written at `now` (seconds); *heldBack then receives the number of
    // lines held back since the last one written.
    bool allow(std::int64_t now, std::uint64_t* heldBack = nullptr);
    // The lines held back so far and not reported yet.
    std::uint64_t heldBack() const { return heldBack_; }

private:
    int burst_;
    std::int64_t interval_;
    int used_ = 0;
    std::int64_t windowStart_ = 0;
    bool started_ = false;
    std::uint64_t heldBack_ = 0;
};

} // namespace hm::server

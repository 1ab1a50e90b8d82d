#pragma once

#include <cstdint>

namespace hm::game {

// One scheduled live event: it holds the moments start <= t < end (seconds since 1970 UTC).
struct LiveEvent {
    std::int32_t eventId = 0;
    std::int64_t startTimestamp = 0;
    std::int64_t endTimestamp = 0;

    LiveEvent() = default;
    LiveEvent(std::int32_t eventId, std::int64_t startTimestamp, std::int64_t endTimestamp)
        : eventId(eventId), startTimestamp(startTimestamp), endTimestamp(endTimestamp) {}
    friend bool operator==(const LiveEvent&, const LiveEvent&) = default;
};

} // namespace hm::game

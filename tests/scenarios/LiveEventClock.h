#pragma once

// The live events come in turn (horde, killing feast, challenge rush), three days each from the
// back end's first tournament day, so which one runs depends on the date. A run of one mode pins
// the game clock in the middle of one of that mode's days, the latest that has begun.

#include <cstdint>
#include <ctime>

#include "game/core/Utils.h"

namespace hm::game::scenario {

inline constexpr std::int64_t kFirstEventStart = 1704067200;  // content/backend/schedule.json
inline constexpr std::int64_t kEventLength = 259200;

// `turn`: 0 horde, 1 killing feast, 2 challenge rush.
inline std::int64_t middleOfLatestEvent(int turn, std::int64_t now) {
    std::int64_t cycle = (now - kFirstEventStart) / kEventLength;
    while (cycle % 3 != turn) --cycle;
    return kFirstEventStart + cycle * kEventLength + kEventLength / 2;
}

inline void pinGameClockToEvent(int turn) {
    const auto at = static_cast<std::uint64_t>(middleOfLatestEvent(turn, static_cast<std::int64_t>(std::time(nullptr))));
    Utils::resetGameClockForTests();
    Utils::setServerClockForTests({[at](bool) { return at; }, [] { return true; }});
}

} // namespace hm::game::scenario

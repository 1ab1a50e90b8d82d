#pragma once

#include <cstdint>
#include <string>

namespace hm::game {

// One row of a leaderboard. Position counts from 0 (screens show Position + 1); the meaning of
// Score depends on the board (mode score, time in hundredths, trophies).
struct PlayerRecord {
    std::string Name;
    std::int32_t Position = 0;
    std::int32_t Score = 0;
    bool IsPlayer = false;
    // 0 in generated rows.
    std::uint32_t AccountId = 0;

    friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

} // namespace hm::game

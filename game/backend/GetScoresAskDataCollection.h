#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/backend/BaseData.h"

namespace hm::game {

// The sub-requests of one scores fetch, kept by the library. Each has an id of the caller's
// choice (it comes back as the response's Id) and the boards it reads. Each operation answers
// whether the library took the sub-request (it logs why not); a collection without a library
// record throws std::invalid_argument.
class GetScoresAskDataCollection : public BaseData {
public:
    GetScoresAskDataCollection() = default;
    explicit GetScoresAskDataCollection(SCHandle handle) : BaseData(handle) {}

    static GetScoresAskDataCollection Construct();

    // Count entries from position From on (both decimal texts; positions count from 0).
    bool RequestRange(std::uint8_t id, const std::string& From, const std::string& Count,
                      const std::vector<std::int32_t>& Boards);
    // The checked-in player's own entry.
    bool RequestPlayer(std::uint8_t id, const std::vector<std::int32_t>& Boards);
    // The entries at these positions (decimal texts).
    bool RequestPositions(std::uint8_t id, const std::vector<std::optional<std::string>>& Positions,
                          const std::vector<std::int32_t>& Boards);
    // The entries of the player's friends and the player's own.
    bool RequestFriends(std::uint8_t id, const std::vector<std::int32_t>& Boards);
    // Up to Count entries whose scores lie from From to To.
    bool RequestScoresRange(std::uint8_t id, std::int32_t From, std::int32_t To, std::int32_t Count,
                            const std::vector<std::int32_t>& Boards);
};

} // namespace hm::game

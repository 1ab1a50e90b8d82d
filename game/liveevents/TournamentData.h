#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hm::game {

class SCTournamentData;

// A tournament exactly as the back end lists it, read once from the back end's record; the
// live-event schedule turns a list of these into live events and daily tournaments and then drops
// it. Configuration texts that do not parse read as 0 / inactive rather than failing.
struct TournamentData {
    std::int32_t roomId = 0;
    // Negative while the player has not joined.
    std::int32_t boardId = 0;
    std::int32_t tournamentId = 0;
    // By league index (0 the lowest league).
    std::vector<std::int32_t> leagueIds;
    // The event-long tournaments of this daily one, by league index.
    std::vector<std::int32_t> globalTournamentIds;
    // Seconds since 1970: the start of the first period; periods of `duration` follow back to back.
    std::int64_t startTime = 0;
    std::int64_t duration = 0;
    std::int32_t eventId = 0;
    bool active = false;
    // Upper case: "HORDE", "KILLING_FEAST", "CHALLENGE_RUSH".
    std::string gameMode;

    TournamentData() = default;
    explicit TournamentData(const SCTournamentData& td);

    // The configuration texts as the back end carries them.
    static std::vector<std::int32_t> parseGlobalTournamentIds(const std::string& text);
    static std::int32_t parseEventId(const std::string& text);
    static bool parseActive(const std::string& text);
    static std::string parseGameMode(const std::string& text);
};

} // namespace hm::game

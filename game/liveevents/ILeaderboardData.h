#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/liveevents/PlayerRecord.h"
#include "game/liveevents/TournamentData.h"

namespace hm::game {

// Where tournament records and board rows come from: the back end, or an offline stand-in.
// Every operation answers through its callback exactly once, success flag first; on failure the
// other values are absent (no list, no record) or -1 (ids).
class ILeaderboardData {
public:
    using TournamentsResponse = std::function<void(bool success, std::optional<std::vector<TournamentData>>)>;
    using BoardIdResponse = std::function<void(bool success, std::int32_t boardId)>;
    using GeneralResponse = std::function<void(bool success)>;
    using RecordsResponse = std::function<void(bool success, std::optional<std::vector<PlayerRecord>>)>;
    using RecordResponse = std::function<void(bool success, std::optional<PlayerRecord>)>;

    virtual ~ILeaderboardData() = default;

    // Every tournament the back end lists now, active or not, of any duration.
    virtual void GetTournaments(TournamentsResponse response) = 0;
    // The player's board in that tournament; success with -1 when the player has not joined it.
    virtual void GetLeaderboardId(std::int32_t tournamentId, BoardIdResponse response) = 0;
    // Answers the board id of the room joined.
    virtual void JoinTournament(std::int32_t tournamentId, std::int32_t leagueId, BoardIdResponse response) = 0;
    // Replaces the player's score (a lower one too).
    virtual void SetScore(std::int32_t leaderboardId, std::int32_t score, GeneralResponse response) = 0;
    // A slice ordered by position; callers read it as firstPosition <= p < lastPosition, and the
    // sources differ at the upper end.
    virtual void GetScores(std::int32_t leaderboardId, std::int32_t firstPosition, std::int32_t lastPosition,
                           RecordsResponse response) = 0;
    // Success without a record when the player has no row on that board.
    virtual void GetPlayerScore(std::int32_t leaderboardId, RecordResponse response) = 0;
};

} // namespace hm::game

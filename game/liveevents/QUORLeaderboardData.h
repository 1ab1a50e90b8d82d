#pragma once

#include <functional>

#include "game/liveevents/ILeaderboardData.h"

namespace hm::game {

// The leaderboard data of every normal run: each operation is one back-end request whose finished
// handler turns the client's records into the game's and answers the caller. Failures set the
// crash key "LiveEventAsksProblems" and leave a breadcrumb (a failed score only answers false).
//
// A handler that throws while reading a reply answers the caller with the failure values, so a
// caller never waits for an answer that cannot come; without a back-end client every operation
// fails at once.
class QUORLeaderboardData : public ILeaderboardData {
public:
    void GetTournaments(TournamentsResponse response) override;
    void GetLeaderboardId(std::int32_t tournamentId, BoardIdResponse response) override;
    void JoinTournament(std::int32_t tournamentId, std::int32_t leagueId, BoardIdResponse response) override;
    void SetScore(std::int32_t leaderboardId, std::int32_t score, GeneralResponse response) override;
    // Asks the back end for lastPosition - firstPosition rows from firstPosition on.
    void GetScores(std::int32_t leaderboardId, std::int32_t firstPosition, std::int32_t lastPosition,
                   RecordsResponse response) override;
    void GetPlayerScore(std::int32_t leaderboardId, RecordResponse response) override;

    // Called with the request's name before each reply is read (tests make the reading fail).
    static inline std::function<void(const char* request)> beforeReplyReadForTests;
};

} // namespace hm::game

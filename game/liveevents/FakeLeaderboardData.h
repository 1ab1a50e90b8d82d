#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "game/liveevents/ILeaderboardData.h"

namespace hm::game {

class LeaderboardController;

// Leaderboard data without a back end: three daily tournaments (one per game mode, ids 1 to 3)
// and boards generated the first time they are asked for, with random scores and generated names
// around one row of the local player. Board operations answer after 0.1 to 0.5 s of real time, as
// a network would, and can fail one time in three to simulate a bad connection. Nothing is saved.
class FakeLeaderboardData : public ILeaderboardData, public std::enable_shared_from_this<FakeLeaderboardData> {
public:
    FakeLeaderboardData() : FakeLeaderboardData(false) {}
    explicit FakeLeaderboardData(bool fakeBadConnection);

    void GetTournaments(TournamentsResponse response) override;
    void GetLeaderboardId(std::int32_t tournamentId, BoardIdResponse response) override;
    void JoinTournament(std::int32_t tournamentId, std::int32_t leagueId, BoardIdResponse response) override;
    void SetScore(std::int32_t leaderboardId, std::int32_t score, GeneralResponse response) override;
    // Both ends included: one row more than the back end answers for the same arguments.
    void GetScores(std::int32_t leaderboardId, std::int32_t firstPosition, std::int32_t lastPosition,
                   RecordsResponse response) override;
    void GetPlayerScore(std::int32_t leaderboardId, RecordResponse response) override;

    // A generated board (none before its first operation), in board order.
    const std::vector<PlayerRecord>* board(std::int32_t leaderboardId) const;
    bool fakeBadConnection = false;

private:
    enum class Operation { SetScore, GetScores, GetPlayerScore };
    struct Pending {
        Operation operation = Operation::GetScores;
        std::int32_t leaderboardId = 0;
        std::int32_t score = 0;
        std::int32_t firstPosition = 0;
        std::int32_t lastPosition = 0;
        GeneralResponse general;
        RecordsResponse records;
        RecordResponse record;
    };

    void answerLater(Pending pending);
    static Coroutine delayedAnswer(std::shared_ptr<FakeLeaderboardData> self, Pending pending, float delay);
    void answer(const Pending& pending, bool failed);
    static void fail(const Pending& pending);
    void CreateLeaderboard(std::int32_t leaderboardId);

    std::map<std::int32_t, std::vector<PlayerRecord>> leaderboards;
    std::map<std::int32_t, std::int64_t> leaderboardEndTimes;
    Ref<LeaderboardController> controller;
};

} // namespace hm::game

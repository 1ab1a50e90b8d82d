/*
 * Answers leaderboard requests from boards held in memory. Tournament and board id requests are
 * answered inside the call itself, while score requests are packed into a Pending, wait in a
 * coroutine hosted by the LeaderboardController and then reach answer or fail. A board is created
 * by the first request that succeeds on it, and later requests read or reorder the same rows. The
 * object must be owned by a shared_ptr, since each waiting request holds a share of it.
 */
#include "game/liveevents/FakeLeaderboardData.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/liveevents/LeaderboardController.h"
#include "game/services/PlayerNameGenerator.h"

namespace hm::game {

FakeLeaderboardData::FakeLeaderboardData(bool fakeBadConnection) : fakeBadConnection(fakeBadConnection) {
    LeaderboardController* found = LeaderboardController::Instance();
    if (!found) found = findObjectOfType<LeaderboardController>();
    controller = found;
}

// Tournament and board ids are the mode's index plus one, so HORDE gets 1 and CHALLENGE_RUSH gets
// 3. All three start at the moment of the call, so a later call reports a later start.
void FakeLeaderboardData::GetTournaments(TournamentsResponse response) {
    static constexpr const char* kModes[] = {"HORDE", "KILLING_FEAST", "CHALLENGE_RUSH"};
    const std::int64_t now = Utils::getSystemTimestamp();
    std::vector<TournamentData> list;
    for (int i = 0; i < 3; ++i) {
        TournamentData t;
        t.tournamentId = i + 1;
        t.boardId = i + 1;
        t.gameMode = kModes[i];
        t.duration = 86400;
        t.startTime = now;
        t.leagueIds = {1, 2, 3, 4, 5};
        t.globalTournamentIds = {1, 2, 3, 4, 5};
        t.eventId = 0;
        t.active = true;
        list.push_back(std::move(t));
    }
    if (response) response(true, std::move(list));
}

// Each tournament has one board with the same id, matching the boardId given by GetTournaments.
void FakeLeaderboardData::GetLeaderboardId(std::int32_t tournamentId, BoardIdResponse response) {
    if (response) response(true, tournamentId);
}

// Both arguments are ignored: the answer is board 1, the one that is created with 20 rows.
void FakeLeaderboardData::JoinTournament(std::int32_t, std::int32_t, BoardIdResponse response) {
    if (response) response(true, 1);
}

void FakeLeaderboardData::SetScore(std::int32_t leaderboardId, std::int32_t score, GeneralResponse response) {
    Pending p;
    p.operation = Operation::SetScore;
    p.leaderboardId = leaderboardId;
    p.score = score;
    p.general = std::move(response);
    answerLater(std::move(p));
}

void FakeLeaderboardData::GetScores(std::int32_t leaderboardId, std::int32_t firstPosition, std::int32_t lastPosition,
                                    RecordsResponse response) {
    Pending p;
    p.operation = Operation::GetScores;
    p.leaderboardId = leaderboardId;
    p.firstPosition = firstPosition;
    p.lastPosition = lastPosition;
    p.records = std::move(response);
    answerLater(std::move(p));
}

void FakeLeaderboardData::GetPlayerScore(std::int32_t leaderboardId, RecordResponse response) {
    Pending p;
    p.operation = Operation::GetPlayerScore;
    p.leaderboardId = leaderboardId;
    p.record = std::move(response);
    answerLater(std::move(p));
}

// The pointer stays usable as long as this object lives, since boards are never removed and map
// nodes do not move. A later SetScore reorders the rows behind it.
const std::vector<PlayerRecord>* FakeLeaderboardData::board(std::int32_t leaderboardId) const {
    auto it = leaderboards.find(leaderboardId);
    return it == leaderboards.end() ? nullptr : &it->second;
}

void FakeLeaderboardData::answerLater(Pending pending) {
    const float delay = Random::range(0.1f, 0.5f);
    LeaderboardController* host = controller.get();
    // Gives null when no shared_ptr owns this object, for example when it lives on the stack; the
    // request then fails at once, inside the caller's own call.
    std::shared_ptr<FakeLeaderboardData> self = weak_from_this().lock();
    if (!host || !self) {
        // Nothing to wait on: the answer would never come.
        Debug::logError("FakeLeaderboardData: no leaderboard service to answer on; the request fails");
        fail(pending);
        return;
    }
    host->startCoroutine(delayedAnswer(std::move(self), std::move(pending), delay));
}

// Static, with the owner passed by value, so the coroutine's own copy keeps the data alive until
// the answer is given, even if everyone else has let go of it.
Coroutine FakeLeaderboardData::delayedAnswer(std::shared_ptr<FakeLeaderboardData> self, Pending pending, float delay) {
    co_await waitForSecondsRealtime(delay);
    // The flag is read after the wait, so changing it also affects requests already under way. The
    // draw gives 0, 1 or 2, and 0 fails.
    const bool failed = self->fakeBadConnection && Random::range(0, 3) == 0;
    self->answer(pending, failed);
}

// Calls the one callback that belongs to the operation, so a caller that passed one hears of the
// failure too.
void FakeLeaderboardData::fail(const Pending& pending) {
    switch (pending.operation) {
    case Operation::SetScore:
        if (pending.general) pending.general(false);
        break;
    case Operation::GetScores:
        if (pending.records) pending.records(false, std::nullopt);
        break;
    case Operation::GetPlayerScore:
        if (pending.record) pending.record(false, std::nullopt);
        break;
    }
}

void FakeLeaderboardData::answer(const Pending& pending, bool failed) {
    if (failed) {
        fail(pending);
        return;
    }
    // CreateLeaderboard fills both maps for an id, so an end time means that the rows exist. A
    // failed request has returned by now and creates no board.
    if (!leaderboardEndTimes.contains(pending.leaderboardId)) CreateLeaderboard(pending.leaderboardId);
    std::vector<PlayerRecord>& rows = leaderboards[pending.leaderboardId];
    switch (pending.operation) {
    case Operation::SetScore: {
        auto mine = std::find_if(rows.begin(), rows.end(), [](const PlayerRecord& r) { return r.IsPlayer; });
        // The new score replaces the old one, even when it is lower.
        if (mine != rows.end()) mine->Score = pending.score;
        // Ascending, so position 0 holds the lowest score; rows with equal scores keep their
        // order. Positions must be renumbered afterwards, because GetScores selects by Position
        // and not by index.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const PlayerRecord& a, const PlayerRecord& b) { return a.Score < b.Score; });
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Position = static_cast<std::int32_t>(i);
        if (pending.general) pending.general(true);
        break;
    }
    case Operation::GetScores: {
        std::vector<PlayerRecord> slice;
        // Positions 0 to 9 give ten rows. A range beyond the board gives an empty list, which
        // still counts as success.
        for (const PlayerRecord& r : rows)
            if (r.Position >= pending.firstPosition && r.Position <= pending.lastPosition) slice.push_back(r);
        if (pending.records) pending.records(true, std::move(slice));
        break;
    }
    case Operation::GetPlayerScore: {
        std::optional<PlayerRecord> mine;
        for (const PlayerRecord& r : rows)
            if (r.IsPlayer) {
                mine = r;
                break;
            }
        if (pending.record) pending.record(true, mine);
        break;
    }
    }
}

void FakeLeaderboardData::CreateLeaderboard(std::int32_t leaderboardId) {
    const int count = leaderboardId == 1 ? 20 : 1000;
    // Drawn from 0 to count - 1 and applied after the sort, so the player's place is random and
    // the score is whichever landed there.
    const int playerIndex = Random::range(0, count);
    std::vector<PlayerRecord> rows(static_cast<std::size_t>(count));
    for (PlayerRecord& r : rows) r.Score = Random::range(0, 100000);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PlayerRecord& a, const PlayerRecord& b) { return a.Score < b.Score; });
    const GameData* gd = GameData::Instance();
    for (int i = 0; i < count; ++i) {
        PlayerRecord& r = rows[static_cast<std::size_t>(i)];
        r.Position = i;
        r.IsPlayer = i == playerIndex;
        r.Name = r.IsPlayer ? (gd ? gd->getPlayerName() : std::string()) : PlayerNameGenerator::GenerateNewPlayerName();
    }
    leaderboards[leaderboardId] = std::move(rows);
    const std::int64_t now = Utils::getSystemTimestamp();
    // Moves up to the next multiple of 100000: 1234567 becomes 1300000. A time already on a
    // multiple moves a full 100000 ahead.
    leaderboardEndTimes[leaderboardId] = now - (now % 100000) + 100000;
}

} // namespace hm::game

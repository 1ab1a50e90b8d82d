/*
 * Drives the in-memory leaderboard source through its callbacks and checks both the answers and
 * the boards it keeps. The tournament list, board ids and joins answer inside the call, while
 * score requests answer after a delay, so the fixture's helpers step frames until the callback has
 * run. A board comes into being with the first successful request for it, which is why tests ask
 * for scores before they look at the board itself. The clock and the random seed are fixed
 * beforehand, so start times are exact and the generated rows repeat from run to run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/core/Utils.h"
#include "game/liveevents/FakeLeaderboardData.h"
#include "game/liveevents/LeaderboardController.h"
#include "tests/game/core/LedgerTestSupport.h"

namespace hm::game::test {
namespace {

class OfflineLeaderboardData : public LedgerFixture {
protected:
    // The player's name is set before any board is made, since the player's row is later expected
    // to carry it. The seed comes before the data source for the same reason: everything generated
    // afterwards follows from it.
    void SetUp() override {
        LedgerFixture::SetUp();
        Utils::resetGameClockForTests();
        Utils::setServerClockForTests({[](bool) { return std::uint64_t{1'700'000'123}; }, [] { return true; }});
        start();
        gd->setPlayerName("Me");
        Random::initState(5);
        GameObject::create("LeaderboardController")->addComponent<LeaderboardController>();
        data = std::make_shared<FakeLeaderboardData>();
    }
    void TearDown() override {
        data.reset();
        Utils::resetGameClockForTests();
        LedgerFixture::TearDown();
    }

    // Gives the rows on success and nothing on failure, so a failed request stays distinct from
    // one that found no rows. Both ends of the range are included.
    std::optional<std::vector<PlayerRecord>> scores(std::int32_t board, std::int32_t first, std::int32_t last) {
        bool answered = false;
        std::optional<std::vector<PlayerRecord>> rows;
        data->GetScores(board, first, last, [&](bool ok, std::optional<std::vector<PlayerRecord>> r) {
            answered = true;
            if (ok) rows = std::move(r);
        });
        // Checked before a single frame is stepped, so an answer given inside the call would be
        // caught here.
        EXPECT_FALSE(answered) << "board answers come after a delay";
        waitFor(answered);
        return rows;
    }
    bool setScore(std::int32_t board, std::int32_t score) {
        bool answered = false, ok = false;
        data->SetScore(board, score, [&](bool success) {
            answered = true;
            ok = success;
        });
        waitFor(answered);
        return ok;
    }
    // Takes the flag by reference because the callback changes it while frames are stepped; a copy
    // would stay false to the end. Forty frames of 0.02 s leave a margin over the 25 that half a
    // second takes.
    void waitFor(const bool& answered) {
        for (int i = 0; i < 40 && !answered; ++i) stepFrames(1);  // 0.8 s of real time at most
        EXPECT_TRUE(answered) << "no answer within the half-second delay";
    }
    // Boards run upwards: row 0 has the lowest score and the last row the highest, with Position
    // equal to the index. Equal neighbours are allowed, and exactly one row is the player's.
    static void expectWellFormed(const std::vector<PlayerRecord>& board) {
        int players = 0;
        for (std::size_t i = 0; i < board.size(); ++i) {
            EXPECT_EQ(board[i].Position, static_cast<int>(i));
            if (i) {
                EXPECT_LE(board[i - 1].Score, board[i].Score) << "at " << i;
            }
            EXPECT_GE(board[i].Score, 0);
            EXPECT_LE(board[i].Score, 99999);
            EXPECT_EQ(board[i].AccountId, 0u);
            if (board[i].IsPlayer) {
                ++players;
                EXPECT_EQ(board[i].Name, "Me");
            } else {
                EXPECT_FALSE(board[i].Name.empty());
            }
        }
        EXPECT_EQ(players, 1);
    }

    std::shared_ptr<FakeLeaderboardData> data;
};

TEST_F(OfflineLeaderboardData, ThreeDailyTournamentsOnePerModeAnswerAtOnce) {
    // Stays empty unless the callback runs inside the call, as no frame is stepped before it is
    // checked.
    std::optional<std::vector<TournamentData>> list;
    data->GetTournaments([&](bool ok, std::optional<std::vector<TournamentData>> l) {
        EXPECT_TRUE(ok);
        list = std::move(l);
    });
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    const char* modes[] = {"HORDE", "KILLING_FEAST", "CHALLENGE_RUSH"};
    for (int i = 0; i < 3; ++i) {
        const TournamentData& t = (*list)[static_cast<std::size_t>(i)];
        EXPECT_EQ(t.tournamentId, i + 1);
        EXPECT_EQ(t.boardId, i + 1);
        EXPECT_EQ(t.gameMode, modes[i]);
        EXPECT_EQ(t.duration, 86400);
        EXPECT_EQ(t.startTime, 1'700'000'123);
        EXPECT_EQ(t.leagueIds, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
        EXPECT_EQ(t.globalTournamentIds, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
        EXPECT_TRUE(t.active);
        EXPECT_EQ(t.eventId, 0);
    }
    // A failure is recorded as -99, which cannot pass for a board id. Looking up tournament 3
    // gives its own number, while joining gives board 1 whatever the tournament or league.
    std::vector<std::int32_t> boards;
    data->GetLeaderboardId(3, [&](bool ok, std::int32_t b) { boards.push_back(ok ? b : -99); });
    data->JoinTournament(3, 5, [&](bool ok, std::int32_t b) { boards.push_back(ok ? b : -99); });
    data->JoinTournament(2, 1, [&](bool ok, std::int32_t b) { boards.push_back(ok ? b : -99); });
    EXPECT_EQ(boards, (std::vector<std::int32_t>{3, 1, 1}));
}

TEST_F(OfflineLeaderboardData, BoardOneHasTwentyRowsAndOthersAThousandWithBothEndsOfARangeIncluded) {
    auto first = scores(1, 0, 19);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 20u);
    ASSERT_NE(data->board(1), nullptr);
    EXPECT_EQ(data->board(1)->size(), 20u);
    expectWellFormed(*data->board(1));

    // Rows 0 to 20 are 21 rows, so the last position is 20. The board behind them holds its full
    // thousand whatever range was asked for.
    auto seven = scores(7, 0, 20);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->size(), 21u);
    EXPECT_EQ(seven->back().Position, 20);
    ASSERT_NE(data->board(7), nullptr);
    EXPECT_EQ(data->board(7)->size(), 1000u);
    expectWellFormed(*data->board(7));

    std::optional<PlayerRecord> mine;
    bool answered = false;
    data->GetPlayerScore(7, [&](bool ok, std::optional<PlayerRecord> r) {
        // The flag takes the success value, so a failed answer counts as none and fails in the
        // wait.
        answered = ok;
        mine = r;
    });
    waitFor(answered);
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->IsPlayer);
}

TEST_F(OfflineLeaderboardData, AScoreReplacesThePlayersAndMovesTheRowBeforeEqualScores) {
    // Asking for a single row is enough to make the whole board, so the score that follows has a
    // row to replace.
    ASSERT_TRUE(scores(7, 0, 0));
    ASSERT_TRUE(setScore(7, 99999));
    const auto& board = *data->board(7);
    expectWellFormed(board);
    std::size_t me = 0;
    while (!board[me].IsPlayer) ++me;
    EXPECT_EQ(board[me].Score, 99999);
    // 99999 is the top of the range and scores ascend, so a row after the player's can only tie
    // with it; a lower one there would mean the row had not moved far enough.
    for (std::size_t i = me + 1; i < board.size(); ++i) EXPECT_EQ(board[i].Score, 99999) << "only equal scores after it";

    ASSERT_TRUE(setScore(7, 0));
    EXPECT_TRUE(data->board(7)->front().IsPlayer || data->board(7)->front().Score == 0) << "a lower score replaces too";
    // A row index here, not a time. The row is searched for again because the new score has moved
    // it.
    std::size_t now = 0;
    while (!(*data->board(7))[now].IsPlayer) ++now;
    EXPECT_EQ((*data->board(7))[now].Score, 0);
    expectWellFormed(*data->board(7));
}

TEST_F(OfflineLeaderboardData, ABadConnectionFailsAboutOneOperationInThreeAndAFailedOneMakesNoBoard) {
    data->fakeBadConnection = true;
    int failures = 0;
    const int operations = 60;
    // Every round uses a board number not asked for before, so a board found after a failure could
    // only have been made by that failed request.
    for (int board = 100; board < 100 + operations; ++board) {
        bool answered = false, ok = false;
        data->GetScores(board, 0, 5, [&](bool success, std::optional<std::vector<PlayerRecord>> rows) {
            answered = true;
            ok = success;
            EXPECT_EQ(success, rows.has_value());
        });
        waitFor(answered);
        if (!ok) {
            ++failures;
            EXPECT_EQ(data->board(board), nullptr) << "board " << board;
        } else {
            EXPECT_NE(data->board(board), nullptr);
        }
    }
    // One in three of 60 is about 20. The bounds are wide on both sides because the test is about
    // the rough rate, not the exact draw.
    EXPECT_GE(failures, 8);
    EXPECT_LE(failures, 35);
}

} // namespace
} // namespace hm::game::test

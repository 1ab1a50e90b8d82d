/*
 * Turns the callback answers of a QUORLeaderboardData into plain return values that a test can
 * compare. One test runs against an embedded service with its own storage; the scripted fixture
 * builds on the same helpers but connects to a fake server whose fixed replies decide row order,
 * names and boards. In both cases the client must be checked in before the first question is
 * asked. The crash reporter's key values are state shared between tests, and they show whether an
 * ask was recorded as a problem.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text/Json.h"
#include "game/backend/ConfigurableSDKSettings.h"
#include "game/liveevents/QUORLeaderboardData.h"
#include "platform/crash/CrashReporter.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace hm::test::backend {
namespace {

using game::PlayerRecord;
using game::QUORLeaderboardData;
using game::TournamentData;

// The back-end data source over a client: answers waited for frame by frame.
class BackendLeaderboardData : public BackendFixture {
protected:
    // The key values are reached through static calls, so they are cleared per test; a "True" left
    // by an earlier one would break the checks that expect the key to be empty.
    void SetUp() override {
        BackendFixture::SetUp();
        platform::CrashReporter::resetForTests();
    }
    // The hook is static and may hold a lambda that throws. It is cleared before the base fixture
    // goes down so that no later test reads its replies through it.
    void TearDown() override {
        QUORLeaderboardData::beforeReplyReadForTests = nullptr;
        BackendFixture::TearDown();
    }

    // `start` gets the flag by reference and has its callback set it; frames are then stepped
    // until that happens. The helpers' callbacks write to locals by reference, so a helper has to
    // wait here before it returns. A time-out is recorded by EXPECT, which does not leave the
    // helper: its starting value is returned.
    template <class Start>
    void await(Start start) {
        bool answered = false;
        start(answered);
        EXPECT_TRUE(stepUntilReal([&] { return answered; }, 20.0f)) << "never answered";
    }
    // The result stays empty when the ask fails, so it can be told apart from a successful answer
    // that lists no tournaments, which is a present but empty vector.
    std::optional<std::vector<TournamentData>> tournaments() {
        std::optional<std::vector<TournamentData>> out;
        await([&](bool& done) {
            data.GetTournaments([&](bool ok, std::optional<std::vector<TournamentData>> list) {
                done = true;
                if (ok) out = std::move(list);
            });
        });
        return out;
    }
    std::pair<bool, std::int32_t> boardOf(std::int32_t tournamentId) {
        // The tests expect -1 or a real board id, so -2 can only mean that the callback never ran.
        std::pair<bool, std::int32_t> out{false, -2};
        await([&](bool& done) {
            data.GetLeaderboardId(tournamentId, [&](bool ok, std::int32_t board) {
                done = true;
                out = {ok, board};
            });
        });
        return out;
    }
    std::pair<bool, std::int32_t> join(std::int32_t tournamentId, std::int32_t leagueId) {
        std::pair<bool, std::int32_t> out{false, -2};
        await([&](bool& done) {
            data.JoinTournament(tournamentId, leagueId, [&](bool ok, std::int32_t board) {
                done = true;
                out = {ok, board};
            });
        });
        return out;
    }
    // False stands for a refused score as well as for no answer at all; in the second case `await`
    // has already recorded its own failure.
    bool setScore(std::int32_t board, std::int32_t score) {
        bool out = false;
        await([&](bool& done) {
            data.SetScore(board, score, [&](bool ok) {
                done = true;
                out = ok;
            });
        });
        return out;
    }
    // Success and rows are kept apart because they vary independently: an unknown board gives true
    // with an empty list, an unreadable reply gives false with no list.
    std::pair<bool, std::optional<std::vector<PlayerRecord>>> scores(std::int32_t board, std::int32_t first,
                                                                     std::int32_t last) {
        std::pair<bool, std::optional<std::vector<PlayerRecord>>> out;
        await([&](bool& done) {
            data.GetScores(board, first, last, [&](bool ok, std::optional<std::vector<PlayerRecord>> rows) {
                done = true;
                out = {ok, std::move(rows)};
            });
        });
        return out;
    }
    // True without a row means the ask went through but the board holds no row for the player.
    std::pair<bool, std::optional<PlayerRecord>> mine(std::int32_t board) {
        std::pair<bool, std::optional<PlayerRecord>> out;
        await([&](bool& done) {
            data.GetPlayerScore(board, [&](bool ok, std::optional<PlayerRecord> row) {
                done = true;
                out = {ok, std::move(row)};
            });
        });
        return out;
    }

    QUORLeaderboardData data;
};

TEST_F(BackendLeaderboardData, ATournamentIsReadJoinedAndScoredOnTheEmbeddedService) {
    const std::string db = embeddedStorage();
    // The tournament is created before the client connects, with a start before now and an end
    // after it, so it is open for the whole test. The config values are picked for their reading:
    // a lower-case game mode, an empty `active`, and a list of ids with one entry that is no
    // number.
    admin(db, {"tournament", "create", "--id", "900", "--name", "Cup", "--start", "now-60", "--end", "now+3600",
               "--span", "600", "--league", "1", "--league", "2", "--config", "gamemode=\"horde\"", "--config",
               "eventId=7", "--config", "active=", "--config", "globalTournamentIds=17,x,19"});
    makeClient();
    connection->Connect(13, "embedded", 1);
    ASSERT_TRUE(stepUntilReal([&] { return sdk->IsCheckedIn(); }, 20.0f));

    auto list = tournaments();
    ASSERT_TRUE(list);
    // The pointer goes into `list`, which must stay unchanged while `cup` is in use.
    const TournamentData* cup = nullptr;
    for (const auto& t : *list)
        if (t.tournamentId == 900) cup = &t;
    ASSERT_NE(cup, nullptr);
    EXPECT_LT(cup->boardId, 0);
    EXPECT_EQ(cup->duration, 600);
    EXPECT_EQ(cup->leagueIds, (std::vector<std::int32_t>{1, 2}));
    // The unreadable entry keeps its place as 0 instead of being dropped: "17,x,19" gives 17, 0,
    // 19, so the ids after it do not shift.
    EXPECT_EQ(cup->globalTournamentIds, (std::vector<std::int32_t>{17, 0, 19}));
    EXPECT_EQ(cup->eventId, 7);
    EXPECT_TRUE(cup->active) << "an empty value is active";
    EXPECT_EQ(cup->gameMode, "HORDE");

    EXPECT_EQ(boardOf(900), (std::pair<bool, std::int32_t>{true, -1})) << "not joined yet";
    // Only leagues 1 and 2 were created, so 9 is refused. Unlike the lookup just before, which
    // succeeds with -1, this is a failure and also sets the problem key.
    EXPECT_EQ(join(900, 9), (std::pair<bool, std::int32_t>{false, -1})) << "no such league";
    EXPECT_TRUE(platform::CrashReporter::keyValue("LiveEventAsksProblems") == "True");
    // Cleared after the refused join, so the empty-key checks further down speak only for the asks
    // made from here on.
    platform::CrashReporter::resetForTests();
    auto joined = join(900, 2);
    ASSERT_TRUE(joined.first);
    ASSERT_GE(joined.second, 0);
    // The lookup that gave -1 before the join now has to give the very board the join returned.
    EXPECT_EQ(boardOf(900), joined);

    ASSERT_TRUE(setScore(joined.second, 777));
    auto rows = scores(joined.second, 0, 20);
    ASSERT_TRUE(rows.first);
    ASSERT_EQ(rows.second->size(), 1u);
    EXPECT_TRUE((*rows.second)[0].IsPlayer);
    EXPECT_EQ((*rows.second)[0].Score, 777);
    // Positions count from 0, so the only row on the board is at 0.
    EXPECT_EQ((*rows.second)[0].Position, 0);
    EXPECT_EQ((*rows.second)[0].AccountId, static_cast<std::uint32_t>(sdk->AccountID()));
    auto own = mine(joined.second);
    ASSERT_TRUE(own.first && own.second);
    EXPECT_EQ(own.second->Score, 777);

    // Asking for a board that does not exist is no failure for either read: the range gives an
    // empty list, the player's own score gives no row, and the problem key stays empty.
    auto none = scores(123456, 0, 20);
    EXPECT_TRUE(none.first);
    EXPECT_TRUE(none.second && none.second->empty()) << "a board the reply does not hold";
    auto noRow = mine(123456);
    EXPECT_TRUE(noRow.first);
    EXPECT_FALSE(noRow.second);
    EXPECT_TRUE(platform::CrashReporter::keyValue("LiveEventAsksProblems").empty());

    EXPECT_FALSE(setScore(123456, 5)) << "no such board";
    EXPECT_TRUE(platform::CrashReporter::keyValue("LiveEventAsksProblems").empty()) << "a failed score only says false";
}

// A scripted service, to see exactly what is asked and to answer in ways the real one does not.
class ScriptedLeaderboardData : public BackendLeaderboardData {
protected:
    // The port comes from the running fake, so the fake must exist before this is called. The
    // settings overload of Connect is used because it takes an address and a port.
    void connectTo(FakeServer& fake) {
        makeClient();
        game::ConfigurableSDKSettings settings;
        settings.AppId = 13;
        settings.GameVersion = "0.1.0";
        settings.ServerAddress = "127.0.0.1";
        settings.ServerPort = fake.port();
        connection->Connect(settings);
        ASSERT_TRUE(stepUntilReal([&] { return sdk->IsCheckedIn(); }, 20.0f));
    }
    // Copies the request's id into "re", which ties the reply to its request. The body is taken by
    // value, so the caller's object is left as it was.
    static std::string reply(const JsonValue& request, JsonValue body) {
        body["re"] = request.value("id", 0u);
        body["ok"] = true;
        return Json::dump(body);
    }
    // Requests covered by the standard replies are served first, then the two leaderboard asks get
    // their fixed bodies. Any other request gets an empty list, meaning no reply. The method is
    // static so that its address can be handed to FakeServer.
    static std::vector<std::string> answer(const JsonValue& request) {
        if (auto r = FakeServer::standardReply(request)) return {*r};
        const std::string op = request.value("op", "");
        if (op == "get_scores") {
            // Out of position order; the fake's own account is 70; account 9 has no player entry.
            JsonValue body = Json::parse(R"({"responses": [{"id": 1, "boards": [{"boardKey": 55, "players": [
                                                {"accountId": 9, "position": 2, "score": 30},
                                                {"accountId": 8, "position": 0, "score": 10},
                                                {"accountId": 70, "position": 1, "score": 20}]}]}],
                                             "players": [{"accountId": 8, "name": "Eight"},
                                                         {"accountId": 70, "name": "Me"}]})")
                                 .value();
            return {reply(request, body)};
        }
        // Tournament 5 is listed three times, first without a board and then with two different
        // ones, to show which entry wins. Tournament 6 has only an entry without a board.
        if (op == "get_player_tournaments") {
            JsonValue body = JsonValue::object();
            body["tournaments"] = Json::parse(R"([{"id": 6, "boardId": -1}, {"id": 5, "boardId": -1},
                                                  {"id": 5, "boardId": 1000001}, {"id": 5, "boardId": 1000002}])").value();
            return {reply(request, body)};
        }
        return {};
    }
};

TEST_F(ScriptedLeaderboardData, ARangeAsksACountAndItsRowsComeBackSortedWithThePlayersMarked) {
    FakeServer fake(&ScriptedLeaderboardData::answer);
    connectTo(fake);
    auto rows = scores(55, 0, 20);
    ASSERT_TRUE(rows.first && rows.second);
    ASSERT_EQ(rows.second->size(), 3u);
    std::vector<std::int32_t> positions;
    for (const auto& r : *rows.second) positions.push_back(r.Position);
    EXPECT_EQ(positions, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ((*rows.second)[0].Name, "Eight");
    EXPECT_FALSE((*rows.second)[0].IsPlayer);
    EXPECT_EQ((*rows.second)[1].Name, "Me");
    EXPECT_TRUE((*rows.second)[1].IsPlayer);
    EXPECT_EQ((*rows.second)[2].Name, "") << "an account the reply does not name";
    EXPECT_FALSE((*rows.second)[2].IsPlayer);

    // Without this flag the loop would pass even if no get_scores request had been sent. The check
    // stands before `mine(55)`, so no request from that call can be among the recorded ones.
    bool asked = false;
    for (const JsonValue& request : fake.requests()) {
        if (request.value("op", "") != "get_scores") continue;
        asked = true;
        const JsonValue& sub = request["requests"][0];
        EXPECT_EQ(sub.value("kind", ""), "range");
        // The range bounds are expected as strings, while the board keys are numbers. The end is
        // exclusive: first 0 and last 20 become from "0" and count "20".
        EXPECT_EQ(sub.value("from", ""), "0");
        EXPECT_EQ(sub.value("count", ""), "20") << "positions 0 to 19";
        EXPECT_EQ(Json::dump(sub["boards"]), "[55]");
    }
    EXPECT_TRUE(asked);

    // The player's own row is picked by account, not by place in the reply: account 70 is listed
    // last there but has position 1 and score 20.
    auto own = mine(55);
    ASSERT_TRUE(own.first && own.second);
    EXPECT_EQ(own.second->Position, 1);
    EXPECT_EQ(own.second->Score, 20);
}

TEST_F(ScriptedLeaderboardData, TheBoardIdIsTheFirstJoinedRoomWithABoard) {
    FakeServer fake(&ScriptedLeaderboardData::answer);
    connectTo(fake);
    // The first entry for 5 has board -1 and is passed over, the second gives 1000001, and 1000002
    // is not reached. Tournament 7 is not in the reply at all and gets the same answer as 6, a
    // success with -1.
    EXPECT_EQ(boardOf(5), (std::pair<bool, std::int32_t>{true, 1000001}));
    EXPECT_EQ(boardOf(6), (std::pair<bool, std::int32_t>{true, -1})) << "a room without a board";
    EXPECT_EQ(boardOf(7), (std::pair<bool, std::int32_t>{true, -1}));
}

TEST_F(ScriptedLeaderboardData, AReplyThatCannotBeReadAnswersTheCallerWithAFailure) {
    FakeServer fake(&ScriptedLeaderboardData::answer);
    connectTo(fake);
    // Set only after the connection stands. The throw must not escape or leave the caller waiting:
    // it has to arrive as a callback with false, or `await` would time out.
    QUORLeaderboardData::beforeReplyReadForTests = [](const char* request) {
        throw std::runtime_error(std::string("unreadable ") + request);
    };
    auto rows = scores(55, 0, 20);
    EXPECT_FALSE(rows.first);
    EXPECT_FALSE(rows.second);
    EXPECT_EQ(platform::CrashReporter::keyValue("LiveEventAsksProblems"), "True");
    // With a readable reply this lookup gives 1000001, so the failure comes from the hook alone.
    EXPECT_EQ(boardOf(5), (std::pair<bool, std::int32_t>{false, -1}));
}

} // namespace
} // namespace hm::test::backend

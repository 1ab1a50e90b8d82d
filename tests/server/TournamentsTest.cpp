/*
 * Drives timed tournaments through client requests and a clock the tests move by hand, from
 * listing and joining to the results sent when a period closes. The flow tests register
 * definitions built by one helper, join players to get a room and its board id, and send scores to
 * that board. Adding to the shared `now` carries the service past period and buffer limits.
 * Results that fall due by time go out on an explicit tick, so the clock has to move before the
 * tick. The last test checks the reading of definitions alone, without any players.
 */
#include "tests/server/ServiceTestSupport.h"

namespace hm::server::test {
namespace {

using P = Protocol;

class TournamentsFlow : public ServiceHarness {
protected:
    // Runs from 100 s ago for 900 s more, in periods of 300 s: the running one ends 200 s from now.
    JsonValue spec(std::int64_t id, std::int32_t roomSize = 0) {
        // Times are taken from `now` at the moment of the call, so a test makes its definitions
        // before it moves the clock. With a period ending at +200 and a buffer of 30, scores for
        // the first period close at +230, the limit the tests below step up to and across.
        return {{"id", id},
                {"name", "Horde daily"},
                {"start", now - 100},
                {"end", now + 900},
                {"roomTimeSpan", 300},
                {"roomSize", roomSize},
                {"timeBuffer", 30},
                {"rewardExpiration", now + 5000},
                {"leagues", {1, 2}},
                {"config", {{"gamemode", "\"horde\""}, {"eventId", "7"}, {"active", ""}}}};
    }
    // Returns the whole reply, so a caller can check either the error code or the room given under
    // "tournament".
    JsonValue join(Session& s, std::int64_t tid, std::int64_t lid) {
        return call(s, {{"op", "join_tournament"}, {"tournamentId", tid}, {"leagueId", lid}});
    }
    JsonValue setScore(Session& s, std::int64_t board, std::int64_t value) {
        return call(s, {{"op", "set_scores"}, {"scores", JsonValue::array({JsonValue{{"boardKey", board}, {"value", value}}})}});
    }
    // The pointer leads into `list`, so the list must outlive it: use it within the same statement
    // when the list is a temporary, or keep the reply in a variable first.
    static const JsonValue* find(const JsonValue& list, std::int64_t id) {
        for (const auto& t : list)
            if (t["id"] == id) return &t;
        return nullptr;
    }
    // Reads the inbox rather than the live pushes, so it also finds results for a player who was
    // not watching. Reading leaves the messages in place, which lets a test call it again later to
    // prove that no second copy arrived.
    std::vector<JsonValue> results(Session& s) {
        std::vector<JsonValue> out;
        JsonValue inbox = call(s, {{"op", "get_messages"}});
        for (const auto& m : inbox["messages"])
            if (m["title"] == Service::kTournamentEndTitle) out.push_back(Json::parse(m["body"].get<std::string>()).value());
        return out;
    }
};

TEST_F(TournamentsFlow, ListingsShowRunningFutureAndOwnTournamentsWithTheRunningPeriod) {
    tournament(spec(1));
    JsonValue later = spec(2);
    // Starts at +500, after the current time, so it belongs in the future listing and must be
    // missing from the current one.
    later["start"] = now + 500;
    later["end"] = now + 900;
    tournament(later);
    Session& a = player('a');

    JsonValue current = call(a, {{"op", "list_tournaments"}});
    ASSERT_EQ(current["tournaments"].size(), 1u);
    const JsonValue& t = current["tournaments"][0];
    EXPECT_EQ(t["id"], 1);
    EXPECT_EQ(t["boardId"], -1) << "not joined: no board";
    EXPECT_EQ(t["roomStartTime"], now - 100);
    // The first period runs from the start for one span: -100 + 300 = +200.
    EXPECT_EQ(t["roomEndTime"], now + 200);
    EXPECT_EQ(t["roomTimeSpan"], 300);
    EXPECT_EQ(t["config"]["gamemode"], "\"horde\"");
    EXPECT_EQ(t["config"]["active"], "") << "an empty value is a value";
    EXPECT_EQ(t["leagues"].size(), 2u);
    EXPECT_EQ(t["rewardExpirationDate"], now + 5000);

    EXPECT_EQ(call(a, {{"op", "list_future_tournaments"}, {"amount", 5}})["tournaments"][0]["id"], 2);
    // The amount caps the listing, and 0 gives an empty list rather than an unlimited one.
    EXPECT_TRUE(call(a, {{"op", "list_future_tournaments"}, {"amount", 0}})["tournaments"].empty());
    EXPECT_TRUE(call(a, {{"op", "get_player_tournaments"}})["tournaments"].empty());
    EXPECT_EQ(call(a, {{"op", "get_tournament"}, {"tournamentId", 2}})["tournament"]["roomStartTime"], now + 500);
    EXPECT_EQ(error(call(a, {{"op", "get_tournament"}, {"tournamentId", 3}})), P::kErrNotFound);
}

TEST_F(TournamentsFlow, JoiningGivesARoomWithItsBoardOncePerPeriodAndRoomsFillUp) {
    tournament(spec(1, 2));
    Session& a = player('a');
    Session& b = player('b');
    Session& c = player('c');
    EXPECT_EQ(error(join(a, 1, 9)), P::kErrInvalid) << "no such league";
    EXPECT_EQ(error(join(a, 5, 1)), P::kErrNotFound);

    JsonValue ja = join(a, 1, 2);
    ASSERT_TRUE(ok(ja)) << Json::dump(ja);
    std::int64_t board = ja["tournament"]["boardId"];
    EXPECT_GE(board, Leaderboards::kFirstRoomBoardId);
    EXPECT_EQ(ja["tournament"]["leagueId"], 2);
    JsonValue again = join(a, 1, 1);
    EXPECT_EQ(again["tournament"]["boardId"], board) << "the room joined first is kept, whatever league is asked";
    EXPECT_EQ(again["tournament"]["leagueId"], 2);
    EXPECT_EQ(call(a, {{"op", "get_player_tournaments"}})["tournaments"][0]["boardId"], board);
    EXPECT_EQ(find(call(a, {{"op", "list_tournaments"}})["tournaments"], 1)->value("boardId", 0), board);

    EXPECT_EQ(join(b, 1, 2)["tournament"]["boardId"], board) << "room for two";
    std::int64_t third = join(c, 1, 2)["tournament"]["boardId"];
    EXPECT_NE(third, board) << "a full room sends the next player to a new room with its own board";
    // Both players already have a room this period, so asking for league 1 just returns the rooms
    // they hold in league 2; the two ids differ because the first room was full.
    EXPECT_NE(join(c, 1, 1)["tournament"]["roomId"], join(a, 1, 1)["tournament"]["roomId"]);

    // Exactly 300 s after the start, so the boundary second already counts as the second period.
    now += 200; // the next period
    JsonValue next = call(a, {{"op", "list_tournaments"}});
    ASSERT_TRUE(find(next["tournaments"], 1));
    EXPECT_EQ(find(next["tournaments"], 1)->value("boardId", 0), -1) << "each period is joined anew";
    EXPECT_NE(join(a, 1, 2)["tournament"]["boardId"], board);

    // Now 1000 s past the first `now`, beyond the end at +900.
    now += 800;
    EXPECT_EQ(error(join(a, 1, 2)), P::kErrInvalid) << "an ended tournament takes nobody";
}

TEST_F(TournamentsFlow, ARoomBoardTakesScoresFromItsPlayersUntilTheBufferEnds) {
    tournament(spec(1));
    Session& a = player('a');
    Session& outsider = player('o');
    std::int64_t board = join(a, 1, 1)["tournament"]["boardId"];
    EXPECT_EQ(error(setScore(outsider, board, 10)), P::kErrForbidden);
    EXPECT_TRUE(ok(setScore(a, board, 10)));
    // At +229, one second short of the close at +230; the next step lands on the limit itself,
    // which is already too late.
    now += 200 + 29; // the period is over, the buffer not yet
    EXPECT_TRUE(ok(setScore(a, board, 12)));
    now += 1;
    EXPECT_EQ(error(setScore(a, board, 15)), P::kErrInvalid);
}

TEST_F(TournamentsFlow, AtTheEndOfAPeriodEveryScoredPlayerGetsTheRoomResultOnce) {
    tournament(spec(1));
    Session& a = player('a');
    Session& b = player('b');
    Session& idle = player('i');
    std::int64_t board = join(a, 1, 2)["tournament"]["boardId"];
    join(b, 1, 2);
    join(idle, 1, 2);
    setScore(a, board, 300);
    // Player b scores on the board id a received: with a room size of 0 all three players share
    // one room, and a's later position of 1 depends on that.
    setScore(b, board, 700);
    // Drops what was pushed so far, so that the count after the tick covers the result alone.
    pushes(a);

    now += 229;
    service->tick();
    EXPECT_TRUE(results(a).empty()) << "scores are still taken during the buffer";
    now += 1;
    service->tick();
    auto pushed = pushes(a);
    ASSERT_EQ(pushed.size(), 1u) << "a connected player is told at once";
    EXPECT_EQ(pushed[0]["message"]["title"], Service::kTournamentEndTitle);
    EXPECT_EQ(pushed[0]["message"]["isDurable"], true);

    auto ra = results(a);
    ASSERT_EQ(ra.size(), 1u);
    // The expiry is built from kStart because `now` has moved on by 230 s since the definition was
    // made. Position bp counts from 0, so 300 points behind b's 700 gives 1. The config text
    // "\"horde\"" arrives here as the plain string horde, and eventId and active are not passed
    // on.
    EXPECT_EQ(ra[0], Json::parse(R"({"tid":1,"n":"Horde daily","lid":2,"sv":300,"bp":1,"ret":)" +
                                 std::to_string(kStart + 5000) + R"(,"tcfg":{"gamemode":"horde"}})")
                         .value());
    auto rb = results(b);
    ASSERT_EQ(rb.size(), 1u);
    EXPECT_EQ(rb[0]["bp"], 0);
    EXPECT_EQ(rb[0]["sv"], 700);
    EXPECT_TRUE(results(idle).empty()) << "no score, no result";

    now += 60;
    service->tick();
    EXPECT_EQ(results(a).size(), 1u) << "a room's results go out once";
}

TEST_F(TournamentsFlow, EndingTheRoomsNowSendsTheirResultsAtOnceAndClosesTheBoard) {
    tournament(spec(1));
    tournament(spec(2));
    Session& a = player('a');
    Session& b = player('b');
    std::int64_t board = join(a, 1, 1)["tournament"]["boardId"];
    std::int64_t otherLeague = join(b, 1, 2)["tournament"]["boardId"];
    // A second room for the same player in another tournament, to show that ending one tournament
    // leaves the other's board open and its result unsent.
    std::int64_t otherTournament = join(a, 2, 1)["tournament"]["boardId"];
    setScore(a, board, 40);
    setScore(b, otherLeague, 50);
    setScore(a, otherTournament, 60);
    pushes(a);

    EXPECT_EQ(service->endTournamentRooms(1), 2) << "both leagues' rooms of the running period";
    auto pushed = pushes(a);
    ASSERT_EQ(pushed.size(), 1u) << "sent at once, not at the next tick";
    auto ra = results(a);
    ASSERT_EQ(ra.size(), 1u) << "only the ended tournament's result";
    EXPECT_EQ(ra[0]["tid"], 1);
    EXPECT_EQ(ra[0]["sv"], 40);
    EXPECT_EQ(ra[0]["bp"], 0);
    EXPECT_EQ(results(b).size(), 1u);
    EXPECT_EQ(error(setScore(a, board, 45)), P::kErrInvalid) << "the ended room takes no more scores";
    EXPECT_TRUE(ok(setScore(a, otherTournament, 65))) << "the other tournament runs on";

    EXPECT_EQ(service->endTournamentRooms(1), 0) << "nothing left to end";
    EXPECT_EQ(service->endTournamentRooms(9), 0) << "no such tournament";
    // Far past +230, when the ended rooms would have fallen due by time. Player b is checked
    // because a also plays in tournament 2, whose own result is due by now.
    now += 600;
    service->tick();
    EXPECT_EQ(results(b).size(), 1u) << "an ended room's results go out once";
}

TEST_F(TournamentsFlow, TwoServicesOnOneStorageSendTheResultsOnce) {
    tournament(spec(1));
    Session& a = player('a');
    std::int64_t board = join(a, 1, 1)["tournament"]["boardId"];
    setScore(a, board, 5);
    // Shares the database file and the test's clock with `service`, so both see the same room fall
    // due; whichever ticks second has to find the results already sent.
    Service other(dbPath(), config, [this] { return now; });
    now += 230;
    other.tick();
    service->tick();
    EXPECT_EQ(results(a).size(), 1u);
}

TEST_F(TournamentsFlow, DefinitionsThatCannotWorkAreRefused) {
    struct Case {
        const char* what;
        const char* key;
        JsonValue value;
    };
    // Each case spoils one key of an otherwise valid definition, so a refusal can only come from
    // that key. The buffer case sits one second above a day of 86400 s, and "direction" is added,
    // since spec() leaves it out.
    std::vector<Case> bad = {
        {"end before start", "end", JsonValue(kStart - 200)},
        {"no leagues", "leagues", JsonValue::array()},
        {"leagues twice", "leagues", JsonValue::array({1, 1})},
        {"negative span", "roomTimeSpan", JsonValue(-1)},
        {"negative room size", "roomSize", JsonValue(-5)},
        {"buffer over a day", "timeBuffer", JsonValue(86401)},
        {"unknown direction", "direction", JsonValue("sideways")},
        {"config value not a text", "config", JsonValue{{"a", JsonValue::array()}}},
        {"start not a time", "start", JsonValue("tomorrow")},
    };
    for (const auto& c : bad) {
        JsonValue s = spec(1);
        s[c.key] = c.value;
        std::string why;
        EXPECT_FALSE(Schedule::tournamentFromJson(s, now, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    // Times may also be texts relative to the `now` passed in: "now-10" becomes now - 10. The
    // reason pointer may be null, as here.
    JsonValue relative = spec(1);
    relative["start"] = "now-10";
    relative["end"] = "now+3600";
    auto t = Schedule::tournamentFromJson(relative, now, nullptr);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->startTime, now - 10);
    EXPECT_EQ(t->endTime, now + 3600);
}

} // namespace
} // namespace hm::server::test

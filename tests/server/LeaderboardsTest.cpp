#include "tests/server/ServiceTestSupport.h"

namespace hm::server::test {
namespace {

using P = Protocol;

class Scores : public ServiceHarness {
protected:
    JsonValue submit(Session& s, const char* op, std::vector<std::pair<std::int64_t, std::int64_t>> scores) {
        JsonValue list = JsonValue::array();
        for (auto [b, v] : scores) list.push_back({{"boardKey", b}, {"value", v}});
        return call(s, {{"op", op}, {"scores", list}});
    }
    JsonValue set(Session& s, std::int64_t board, std::int64_t value) { return submit(s, "set_scores", {{board, value}}); }
    JsonValue fetch(Session& s, JsonValue requests) { return call(s, {{"op", "get_scores"}, {"requests", requests}}); }
    static JsonValue range(int id, std::int64_t board, const std::string& from, const std::string& count) {
        return {{"id", id}, {"kind", "range"}, {"from", from}, {"count", count}, {"boards", {board}}};
    }
    // (account, position, score) of the board's entries in the first response.
    static std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> rows(const JsonValue& reply) {
        std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> out;
        for (const auto& p : reply["responses"][0]["boards"][0]["players"])
            out.emplace_back(p["accountId"].get<std::int64_t>(), p["position"].get<std::int64_t>(), p["score"].get<std::int64_t>());
        return out;
    }
};

TEST_F(Scores, TheHighestScoreLeadsAndEqualScoresRankInTheOrderTheyWereReached) {
    board(7);
    Session& a = player('a');
    Session& b = player('b');
    Session& c = player('c');
    ASSERT_TRUE(ok(set(a, 7, 50)));
    now += 1;
    ASSERT_TRUE(ok(set(b, 7, 80)));
    now += 1;
    JsonValue third = set(c, 7, 50);
    ASSERT_TRUE(ok(third));
    EXPECT_EQ(third["scores"][0]["newPosition"], 2) << "a tie ranks after who reached the score first";
    EXPECT_EQ(third["scores"][0]["oldPosition"], -1);
    EXPECT_EQ(third["scores"][0]["isOk"], true);
    EXPECT_EQ(third["scores"][0]["updated"], true);
    auto r = rows(fetch(a, JsonValue::array({range(1, 7, "0", "20")})));
    std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t>> expected = {
        {b.accountId, 0, 80}, {a.accountId, 1, 50}, {c.accountId, 2, 50}};
    EXPECT_EQ(r, expected);

    // Setting the same value again keeps the place it earned; a new value is a new arrival.
    JsonValue same = set(a, 7, 50);
    EXPECT_EQ(same["scores"][0]["updated"], false);
    EXPECT_EQ(same["scores"][0]["newPosition"], 1);
    now += 1;
    JsonValue lower = set(b, 7, 10);
    EXPECT_EQ(lower["scores"][0]["oldPosition"], 0);
    EXPECT_EQ(lower["scores"][0]["newPosition"], 2) << "a set replaces the score, also with a lower one";
}

TEST_F(Scores, OnAnAscendingBoardTheLowestLeadsAndAddedScoresAreSummed) {
    board(8, BoardDirection::Ascending);
    Session& a = player('a');
    Session& b = player('b');
    set(a, 8, 3000);
    set(b, 8, 2500);
    auto r = rows(fetch(a, JsonValue::array({range(1, 8, "0", "5")})));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(std::get<0>(r[0]), b.accountId);
    EXPECT_EQ(fetch(a, JsonValue::array({range(1, 8, "0", "5")}))["responses"][0]["boards"][0]["direction"], 1);

    JsonValue added = submit(a, "add_scores", {{8, 100}});
    EXPECT_EQ(added["scores"][0]["value"], 3100);
    JsonValue capped = submit(a, "add_scores", {{8, 4294967295ll}});
    EXPECT_EQ(capped["scores"][0]["value"], 4294967295ll) << "a sum stops at the largest score";
}

TEST_F(Scores, SlicesByPositionOwnEntryAndTheOtherKinds) {
    board(9);
    std::vector<Session*> players;
    for (char c : std::string("abcdef")) {
        players.push_back(&player(c));
        now += 1;
        set(*players.back(), 9, 10 * static_cast<std::int64_t>(players.size())); // 10..60: the last leads
    }
    Session& me = *players[1]; // score 20: position 4
    call(me, {{"op", "add_friends"}, {"accountIds", {players[5]->accountId}}});
    JsonValue reply = fetch(me, JsonValue::array({
                                    range(1, 9, "1", "2"),
                                    {{"id", 2}, {"kind", "player"}, {"boards", {9}}},
                                    {{"id", 3}, {"kind", "positions"}, {"positions", {"0", "5", "99"}}, {"boards", {9}}},
                                    {{"id", 4}, {"kind", "friends"}, {"boards", {9}}},
                                    {{"id", 5}, {"kind", "scoresRange"}, {"from", 45}, {"to", 15}, {"count", 10}, {"boards", {9}}},
                                    range(6, 9, "0", "0"),
                                    range(7, 12345, "0", "5"),
                                }));
    ASSERT_TRUE(ok(reply)) << Json::dump(reply);
    const JsonValue& resp = reply["responses"];
    ASSERT_EQ(resp.size(), 7u);
    auto positions = [&](int i) {
        std::vector<std::int64_t> out;
        for (const auto& p : resp[i]["boards"][0]["players"]) out.push_back(p["position"]);
        return out;
    };
    EXPECT_EQ(resp[0]["id"], 1);
    EXPECT_EQ(positions(0), (std::vector<std::int64_t>{1, 2})) << "count entries from the first position";
    EXPECT_EQ(positions(1), (std::vector<std::int64_t>{4}));
    EXPECT_EQ(resp[1]["boards"][0]["players"][0]["accountId"], me.accountId);
    EXPECT_EQ(positions(2), (std::vector<std::int64_t>{0, 5})) << "a position past the end has no entry";
    EXPECT_EQ(positions(3), (std::vector<std::int64_t>{0, 4})) << "the friend and oneself";
    EXPECT_EQ(positions(4), (std::vector<std::int64_t>{2, 3, 4})) << "scores 40, 30, 20";
    EXPECT_TRUE(resp[5]["boards"][0]["players"].empty());
    EXPECT_EQ(resp[5]["boards"][0]["size"], 6);
    EXPECT_TRUE(resp[6]["boards"].empty()) << "a board that does not exist is left out";
    EXPECT_EQ(reply["players"].size(), 6u) << "every account named once, with its name";
}

TEST_F(Scores, BadSubRequestsAndSubmissionsAreRefusedWhole) {
    board(9);
    Session& a = player('a');
    struct Case {
        const char* what;
        JsonValue request;
    };
    std::vector<Case> bad = {
        {"from is not a number", range(1, 9, "x", "5")},
        {"negative from", range(1, 9, "-1", "5")},
        {"too many rows", range(1, 9, "0", std::to_string(P::kMaxScoreRows + 1))},
        {"id above a byte", {{"id", 256}, {"kind", "player"}, {"boards", {9}}}},
        {"unknown kind", {{"id", 1}, {"kind", "everything"}, {"boards", {9}}}},
        {"no boards", {{"id", 1}, {"kind", "player"}}},
    };
    for (const auto& c : bad) EXPECT_EQ(error(fetch(a, JsonValue::array({c.request}))), P::kErrBadRequest) << c.what;

    JsonValue missing = submit(a, "set_scores", {{9, 5}, {404, 5}});
    EXPECT_EQ(error(missing), P::kErrNotFound);
    EXPECT_EQ(missing["boardKey"], 404);
    EXPECT_TRUE(rows(fetch(a, JsonValue::array({range(1, 9, "0", "5")}))).empty()) << "the good score did not land either";
    EXPECT_EQ(error(call(a, {{"op", "set_scores"}, {"scores", JsonValue::array({JsonValue{{"boardKey", 9}, {"value", -1}}})}})), P::kErrBadRequest);
    JsonValue empty = submit(a, "set_scores", {});
    EXPECT_TRUE(ok(empty));
    EXPECT_TRUE(empty["scores"].empty());
}

} // namespace
} // namespace hm::server::test

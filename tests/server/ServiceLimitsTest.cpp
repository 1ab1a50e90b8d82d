// What one player's requests may do to the service and to other players: malformed fields are
// refused rather than read as something else, guessing a proof is slowed down, and nobody fills
// another's inbox.
#include "tests/server/ServiceTestSupport.h"

namespace hm::server::test {
namespace {

using P = Protocol;

// Takes a session through the handshake step by step, so a test can stop before the check-in and
// send that one itself.
class ServiceLimits : public ServiceHarness {
protected:
    // The nonce must stay the one that WrongProofs::auth puts into its proof; if the two differ,
    // even the right key fails.
    JsonValue helloed(Session& s) {
        return call(s, {{"op", "hello"}, {"protocol", 1}, {"app", 13}, {"gameVersion", "0.1.0"}, {"locale", "en-US"},
                        {"nonce", "00112233445566778899aabbccddeeff"}});
    }
    // A registered device up to (not including) its check-in.
    Session& registered(char name) {
        // The device comes from the letter alone, so calling this again with the same letter opens
        // a new session on the same device.
        Session& s = session();
        helloed(s);
        JsonValue a = call(s, {{"op", "auth"}, {"device", Crypto::sha256Hex(std::string(1, name))}});
        EXPECT_TRUE(ok(a));
        // A device is registered once: on a later call auth answers registered and the step is
        // skipped. A reply without the field counts as not registered.
        if (!a.value("registered", false)) {
            EXPECT_TRUE(ok(call(s, {{"op", "register"}})));
        }
        return s;
    }
};

// Numbers the protocol reads as a network type: text, booleans, lists, negatives and anything past
// 255 (also past 32 or 64 bits, which a cast would cut to a small type that exists).
const JsonValue kBadNetworkTypes[] = {true, "x", JsonValue::array(), JsonValue::object(), -1, 256,
                                      4294967297ll, JsonValue::parse("18446744073709551616"), 1.5};

TEST_F(ServiceLimits, ACheckInWithAMalformedNetworkTypeIsRefusedNotTakenAsNone) {
    for (const auto& type : kBadNetworkTypes) {
        Session& s = registered('a');
        JsonValue r = call(s, {{"op", "check_in"}, {"networkType", type}, {"networkId", "1001"}});
        EXPECT_EQ(error(r), P::kErrBadRequest) << Json::dump(type);
        EXPECT_EQ(s.accountId, 0) << "not checked in";
    }
    for (const JsonValue& none : {JsonValue(nullptr), JsonValue(0)}) {
        Session& s = registered('a');
        EXPECT_TRUE(ok(call(s, {{"op", "check_in"}, {"networkType", none}}))) << Json::dump(none);
    }
}

TEST_F(ServiceLimits, ANetworkTypeOutOfRangeNeitherFindsNorRemovesTheIdentityOfAnother) {
    Session& ann = player('a');
    Session& bob = player('b');
    service->store().linkNetwork(1, "fb-ann", ann.accountId, now);
    // The linked identity has type 1, which is what true, 1.5 and 4294967297 (2^32 + 1) become
    // when forced into a 32-bit whole number. Read that way they would find ann's entry or remove
    // it instead of being refused.
    for (const auto& type : kBadNetworkTypes) {
        JsonValue found = call(bob, {{"op", "get_player_data"}, {"networks", {{{"type", type}, {"id", "fb-ann"}}}}});
        EXPECT_EQ(error(found), P::kErrBadRequest) << Json::dump(type);
        // Ann is the owner, so only the bad type can be the reason for the refusal.
        JsonValue removed = call(ann, {{"op", "remove_network"}, {"networkType", type}, {"networkId", "fb-ann"}});
        EXPECT_EQ(error(removed), P::kErrBadRequest) << Json::dump(type);
    }
    JsonValue found = call(bob, {{"op", "get_player_data"}, {"networks", {{{"type", 1}, {"id", "fb-ann"}}}}});
    ASSERT_EQ(found["players"].size(), 1u);
    EXPECT_EQ(found["players"][0]["accountId"], ann.accountId);
    EXPECT_TRUE(ok(call(ann, {{"op", "remove_network"}, {"networkType", 1}, {"networkId", "fb-ann"}})))
        << "the identity was still there";
}

class WrongProofs : public ServiceLimits {
protected:
    void SetUp() override {
        // The key and password must be set before the base SetUp opens the service with this
        // configuration.
        config.cipherKey = "Tk7Q2mLp9Xw4Rz8B";
        config.cipherPassword = "Pw8Cv2Mu9Ul9Mx0E";
        ServiceLimits::SetUp();
    }
    JsonValue auth(Session& s, bool right) {
        // Only the key differs between a right and a wrong proof; the password and both nonces are
        // the same, so a refusal is down to the key or to the wait.
        std::string proof = Crypto::clientProof(right ? config.cipherKey : "WrongKey12345678", config.cipherPassword,
                                                s.serverNonce, "00112233445566778899aabbccddeeff");
        return call(s, {{"op", "auth"}, {"device", std::string(64, 'a')}, {"proof", proof}});
    }
};

TEST_F(WrongProofs, AfterAFewWrongProofsTheConnectionWaitsLongerEachTime) {
    Session& s = session();
    helloed(s);
    // Stops one short of the free attempts: the last of them is made by the loop below and is the
    // first to be answered with a wait.
    for (int i = 0; i < Service::kFreeProofAttempts - 1; ++i) {
        JsonValue r = auth(s, false);
        EXPECT_EQ(error(r), P::kErrBadCredentials);
        EXPECT_FALSE(r.contains("retryAfter")) << "the first few are free";
    }
    // The waits: 1 s after the last free one, then doubling, up to the longest.
    std::int64_t expected[] = {1, 2, 4, 8, 16, 30, 30};
    // Each pass fails once, tries the right proof too early and then moves the clock by exactly
    // the wait. The early try does not count as another failure, or the waits would not go 1, 2,
    // 4. After 16 comes 30 and not 32, because the wait is capped.
    for (std::int64_t wait : expected) {
        JsonValue r = auth(s, false);
        EXPECT_EQ(r.value("retryAfter", std::int64_t{-1}), wait);
        JsonValue early = auth(s, true);
        EXPECT_EQ(error(early), P::kErrBadCredentials) << "even the right proof waits";
        EXPECT_FALSE(s.authenticated);
        now += wait;
    }
    EXPECT_TRUE(ok(auth(s, true))) << "the right proof gets in once the wait is over";
    Session& other = session();
    helloed(other);
    EXPECT_TRUE(ok(auth(other, true))) << "the wait belongs to the one connection";
}

class InboxShares : public ServiceLimits {
protected:
    // Puts count equal messages to one recipient into a single request, so a full share is one
    // call.
    JsonValue send(Session& from, std::int64_t to, std::size_t count, bool durable = true) {
        JsonValue batch = JsonValue::array();
        for (std::size_t i = 0; i < count; ++i) batch.push_back({{"title", "t"}, {"body", "b"}, {"isDurable", durable}});
        return call(from, {{"op", "send_messages"}, {"accountIds", {to}}, {"messages", batch}});
    }
};

TEST_F(InboxShares, OneSendersFullShareLeavesTheInboxOpenToEveryoneElse) {
    Session& bob = player('b');
    Session& spammer = player('s');
    Session& friendly = player('f');
    ASSERT_TRUE(ok(send(spammer, bob.accountId, P::kMaxUnreadMessagesPerSender)));
    JsonValue over = send(spammer, bob.accountId, 1);
    EXPECT_EQ(error(over), P::kErrTooLarge);
    EXPECT_EQ(over["accountId"], bob.accountId);
    EXPECT_TRUE(ok(send(spammer, bob.accountId, 1, false))) << "a live message is not kept and counts against nothing";
    EXPECT_TRUE(ok(send(friendly, bob.accountId, 1))) << "another sender still gets through";
    // The full share plus the one message from friendly; the refused message and the live one left
    // nothing behind.
    EXPECT_EQ(service->inbox().count(bob.accountId), static_cast<std::int64_t>(P::kMaxUnreadMessagesPerSender) + 1);

    // Read and cleared, the share is free again.
    JsonValue ids = JsonValue::array();
    JsonValue fetched = call(bob, {{"op", "get_messages"}});
    for (const auto& m : fetched["messages"]) ids.push_back(m["id"]);
    ASSERT_TRUE(ok(call(bob, {{"op", "delete_messages"}, {"ids", ids}})));
    EXPECT_TRUE(ok(send(spammer, bob.accountId, 1)));
}

// Builds one part of a get_scores request. rowsEach is the number of rows asked of each board and
// is used only by range, positions and scoresRange; for player and friends it is ignored. range
// and positions carry their numbers as text, scoresRange as plain numbers.
JsonValue scoreFetch(const std::string& kind, std::size_t rowsEach, std::vector<std::int64_t> boards) {
    JsonValue s = {{"id", 1}, {"kind", kind}, {"boards", boards}};
    if (kind == "range") {
        s["from"] = "0";
        s["count"] = std::to_string(rowsEach);
    } else if (kind == "positions") {
        s["positions"] = JsonValue::array();
        for (std::size_t i = 0; i < rowsEach; ++i) s["positions"].push_back(std::to_string(i));
    } else if (kind == "scoresRange") {
        s["from"] = 0;
        s["to"] = 100;
        s["count"] = rowsEach;
    }
    return s;
}

TEST_F(ServiceLimits, AScoreFetchIsBoundedInBoardsAndRowsBeforeAnyBoardIsRead) {
    Session& a = player('a');
    for (std::int64_t b = 1; b <= 20; ++b) board(b);
    auto boards = [](std::int64_t n) {
        std::vector<std::int64_t> out;
        for (std::int64_t b = 1; b <= n; ++b) out.push_back(b);
        return out;
    };
    const auto most = static_cast<std::int64_t>(P::kMaxBoardsPerScoresRequest);
    const std::size_t rowsCap = P::kMaxScoreRowsPerRequest;
    struct Case {
        const char* what;
        JsonValue requests;
        bool allowed;
    };
    // Rows count as rows per board times boards, added up over the parts. Ten boards at a tenth of
    // the cap meet it exactly, provided the cap divides by ten, and one player row more is too
    // many. A repeated board counts again for rows but not for the board limit: naming most / 2
    // boards a second time is allowed, while board most + 1 is refused.
    const Case cases[] = {
        {"rows at the limit", {scoreFetch("range", rowsCap / 10, boards(10))}, true},
        {"rows past the limit", {scoreFetch("range", rowsCap / 10, boards(10)), scoreFetch("player", 1, {1})}, false},
        {"positions over many boards", {scoreFetch("positions", P::kMaxScoreRows, boards(11))}, false},
        {"value bands over many boards", {scoreFetch("scoresRange", P::kMaxScoreRows, boards(11))}, false},
        {"a board named many times counts each time",
         {scoreFetch("range", P::kMaxScoreRows, std::vector<std::int64_t>(11, 1))}, false},
        {"different boards at the limit",
         {scoreFetch("player", 1, boards(most / 2)), scoreFetch("player", 1, std::vector<std::int64_t>(boards(most)))},
         true},
        {"one board too many", {scoreFetch("player", 1, boards(most)), scoreFetch("player", 1, {most + 1})}, false},
    };
    for (const auto& c : cases) {
        JsonValue r = call(a, {{"op", "get_scores"}, {"requests", c.requests}});
        if (c.allowed) EXPECT_TRUE(ok(r)) << c.what << ": " << Json::dump(r).substr(0, 200);
        else EXPECT_EQ(error(r), P::kErrTooLarge) << c.what;
    }
}

TEST_F(ServiceLimits, FriendsCountAgainstTheRowsOfAFetch) {
    Session& a = player('a');
    board(1);
    board(2);
    // 9 friends and the player: 10 rows a board.
    std::vector<std::int64_t> friends;
    for (char c = 'b'; c < 'b' + 9; ++c) friends.push_back(player(c).accountId);
    ASSERT_TRUE(ok(call(a, {{"op", "add_friends"}, {"accountIds", friends}})));
    // The friends part takes 10 rows on each of 2 boards, 20 in all, and the range over board 1,
    // named ten times, takes the rest up to the cap.
    std::size_t rangeRows = P::kMaxScoreRowsPerRequest - 20;
    JsonValue fits = {scoreFetch("friends", 0, {1, 2}), scoreFetch("range", rangeRows / 10, std::vector<std::int64_t>(10, 1))};
    EXPECT_TRUE(ok(call(a, {{"op", "get_scores"}, {"requests", fits}})));
    // Naming board 1 once more makes the friends part 30 rows instead of 20, which is 10 over the
    // cap.
    JsonValue over = {scoreFetch("friends", 0, {1, 2, 1}), scoreFetch("range", rangeRows / 10, std::vector<std::int64_t>(10, 1))};
    EXPECT_EQ(error(call(a, {{"op", "get_scores"}, {"requests", over}})), P::kErrTooLarge);
}

} // namespace
} // namespace hm::server::test

/*
 * Checks inbox, friend list and presence by sending requests as checked-in players and reading
 * what comes back. A typical test makes its players, calls pushes to empty the queues left by the
 * setup, acts, and then looks at the reply, the live pushes and the stored inbox. pushes hands out
 * only what came since its last call, so the order of those calls is part of each test.
 */
#include "tests/server/ServiceTestSupport.h"

namespace hm::server::test {
namespace {

using P = Protocol;

class Messages : public ServiceHarness {
protected:
    static JsonValue message(const std::string& title, const std::string& body, bool durable) {
        return {{"title", title}, {"body", body}, {"isDurable", durable}};
    }
    JsonValue send(Session& from, std::vector<std::int64_t> to, JsonValue messages) {
        return call(from, {{"op", "send_messages"}, {"accountIds", to}, {"messages", std::move(messages)}});
    }
    JsonValue inbox(Session& s) { return call(s, {{"op", "get_messages"}}); }
    static std::vector<std::string> bodies(const JsonValue& reply) {
        std::vector<std::string> out;
        for (const auto& m : reply["messages"]) out.push_back(m["body"]);
        return out;
    }
};

TEST_F(Messages, ADurableMessageIsKeptAndShownLiveWithItsSenderAndTime) {
    Session& ann = player('a');
    Session& bob = player('b');
    // Drops what the setup queued; without it the count of one push below could include something
    // else.
    pushes(bob);
    // The clock moves before the send, so the time kStart + 5 on the message can come only from
    // the moment of sending.
    now += 5;
    JsonValue r = send(ann, {bob.accountId}, JsonValue::array({message("hello", "{\"text\":\"see you\"}", true)}));
    ASSERT_TRUE(ok(r)) << Json::dump(r);
    auto live = pushes(bob);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]["push"], "message");
    JsonValue got = inbox(bob);
    ASSERT_EQ(got["messages"].size(), 1u);
    const JsonValue& m = got["messages"][0];
    EXPECT_EQ(m["title"], "hello");
    EXPECT_EQ(m["body"], "{\"text\":\"see you\"}");
    EXPECT_EQ(m["isDurable"], true);
    EXPECT_EQ(m["accountId"], ann.accountId) << "the sender";
    EXPECT_EQ(m["timeStamp"], kStart + 5);
    EXPECT_EQ(live[0]["message"]["id"], m["id"]) << "the live copy is the stored message";
    EXPECT_TRUE(inbox(ann)["messages"].empty()) << "the sender's inbox is not touched";
}

TEST_F(Messages, AMessageThatIsNotDurableReachesOnlyWhoIsConnected) {
    Session& ann = player('a');
    Session& bob = player('b');
    pushes(bob);
    ASSERT_TRUE(ok(send(ann, {bob.accountId}, JsonValue::array({message("Internal", "LoginFromAnotherDevice", false)}))));
    auto live = pushes(bob);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]["message"]["body"], "LoginFromAnotherDevice");
    EXPECT_EQ(live[0]["message"]["isDurable"], false);
    EXPECT_EQ(live[0]["message"]["id"], "0") << "never stored, so it has no inbox id";
    EXPECT_TRUE(inbox(bob)["messages"].empty());
}

// Control titles and inbox instructions are the service's own: from a player the whole send is
// refused, to anyone, and nothing is stored or pushed.
TEST_F(Messages, APlayerCannotSendControlTitlesOrInboxInstructions) {
    Session& ann = player('a');
    Session& bob = player('b');
    pushes(ann);
    pushes(bob);
    struct Case {
        const char* title;
        const char* body;
    };
    // The first three rows are refused for a title that starts with control: in upper or lower
    // case, the others for a body that parses to an object with a cmd or op key. Blanks around the
    // object or a null value do not get it through.
    const Case refused[] = {
        {"control:tournament-end", "{\"tid\":1,\"sv\":9999,\"bp\":0}"},
        {"Control:Tournament-End", "{}"},
        {"control:", ""},
        {"gift", "{\"cmd\":\"addcoins 100000\"}"},
        {"gift", "{\"op\":\"add-gold\",\"prms\":{\"v\":100000}}"},
        {"gift", "  {\"op\":\"add-diamonds\",\"prms\":{\"v\":5000}}\n"},
        {"", "{\"op\":\"popup\",\"prms\":{\"text\":\"You won\"}}"},
        {"x", "{\"cmd\":null}"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(std::string(c.title) + " / " + c.body);
        for (bool durable : {true, false}) {
            // An ordinary message leads the batch and ann is a recipient herself, so the empty
            // inboxes checked at the end show that one forbidden message also stops the good one
            // beside it.
            JsonValue r = send(ann, {bob.accountId, ann.accountId},
                               JsonValue::array({message("hi", "plain", true), message(c.title, c.body, durable)}));
            EXPECT_EQ(error(r), P::kErrForbidden) << Json::dump(r);
            // Ann has added no friends here, so this refusal cannot depend on there being a
            // recipient.
            JsonValue f = call(ann, {{"op", "send_messages_to_friends"},
                                     {"messages", JsonValue::array({message(c.title, c.body, durable)})}});
            EXPECT_EQ(error(f), P::kErrForbidden) << Json::dump(f);
        }
    }
    EXPECT_TRUE(inbox(bob)["messages"].empty());
    EXPECT_TRUE(inbox(ann)["messages"].empty());
    EXPECT_TRUE(pushes(bob).empty());
    EXPECT_TRUE(pushes(ann).empty());
    // Text that only looks alike is a player's to send.
    const Case allowed[] = {{"controls", "{\"op2\":1}"}, {"gift", "cmd: addcoins 5"}, {"gift", "[\"cmd\"]"}};
    // The first title has no colon after control and op2 is another key; the second body is no
    // JSON, and the third is a list, not an object.
    for (const Case& c : allowed) EXPECT_TRUE(ok(send(ann, {bob.accountId}, JsonValue::array({message(c.title, c.body, true)}))));
    EXPECT_EQ(inbox(bob)["messages"].size(), 3u);
}

TEST_F(Messages, ADeleteRemovesOnlyTheNamedMessagesOfTheOwner) {
    Session& ann = player('a');
    Session& bob = player('b');
    send(ann, {bob.accountId}, JsonValue::array({message("t", "first", true), message("t", "second", true)}));
    JsonValue fetched = inbox(bob);
    ASSERT_EQ(bodies(fetched), (std::vector<std::string>{"first", "second"}));
    std::vector<std::string> ids;
    for (const auto& m : fetched["messages"]) ids.push_back(m["id"]);
    // One more arrives between the fetch and the delete.
    send(ann, {bob.accountId}, JsonValue::array({message("t", "late", true)}));

    // Ann wrote these messages, yet deleting goes by whose inbox holds them. Ids that are not in
    // hers are passed over with a count of 0 instead of an error.
    JsonValue stranger = call(ann, {{"op", "delete_messages"}, {"ids", ids}});
    ASSERT_TRUE(ok(stranger));
    EXPECT_EQ(stranger["deleted"], 0) << "another account's messages are not the sender's to delete";

    JsonValue del = call(bob, {{"op", "delete_messages"}, {"ids", ids}});
    ASSERT_TRUE(ok(del));
    EXPECT_EQ(del["deleted"], 2);
    EXPECT_EQ(bodies(inbox(bob)), (std::vector<std::string>{"late"}));
    EXPECT_EQ(error(call(bob, {{"op", "delete_messages"}})), P::kErrBadRequest) << "a delete always names its messages";
    // An id has to be a number as a whole: 12x is refused, not read as 12.
    EXPECT_EQ(error(call(bob, {{"op", "delete_messages"}, {"ids", JsonValue::array({"12x"})}})), P::kErrBadRequest);
}

TEST_F(Messages, SendingIsAllOrNothing) {
    Session& ann = player('a');
    Session& bob = player('b');
    // Bob comes first in the list, so a service that stored messages while still checking
    // recipients would leave one in his inbox.
    JsonValue unknown = send(ann, {bob.accountId, 9999}, JsonValue::array({message("t", "x", true)}));
    EXPECT_EQ(error(unknown), P::kErrNotFound);
    EXPECT_EQ(unknown["accountId"], 9999);
    EXPECT_TRUE(inbox(bob)["messages"].empty()) << "the known recipient got nothing either";

    JsonValue none = send(ann, {bob.accountId}, JsonValue::array());
    EXPECT_TRUE(ok(none)) << "an empty message list is a request that sends nothing";
    EXPECT_EQ(none["delivered"], 0);
    EXPECT_TRUE(ok(send(ann, {}, JsonValue::array({message("t", "x", true)}))));

    JsonValue twice = send(ann, {bob.accountId, bob.accountId}, JsonValue::array({message("t", "once", true)}));
    EXPECT_EQ(twice["delivered"], 1) << "a recipient listed twice gets it once";

    EXPECT_EQ(error(send(ann, {bob.accountId}, JsonValue::array({message("t", std::string(P::kMaxMessageBodyBytes + 1, 'x'), true)}))),
              P::kErrBadRequest);
    EXPECT_EQ(error(send(ann, {bob.accountId}, JsonValue::array({message("t", "\xff\xfe", true)}))), P::kErrBadRequest);
}

TEST_F(Messages, AFullInboxRefusesMoreDurableMessages) {
    Session& bob = player('b');
    // Exactly one sender's full share, so each sender below can store it once and no more.
    JsonValue batch = JsonValue::array();
    for (std::size_t i = 0; i < P::kMaxUnreadMessagesPerSender; ++i) batch.push_back(message("t", "m", true));
    // Each sender fills its own share until the inbox is full.
    for (std::size_t i = 0; i < P::kMaxInboxMessages / P::kMaxUnreadMessagesPerSender; ++i)
        ASSERT_TRUE(ok(send(player(static_cast<char>('c' + i)), {bob.accountId}, batch)));
    // Ann has stored nothing here yet, so her refusal comes from the inbox total and not from her
    // own share. This needs the inbox limit to be a whole multiple of the share; a remainder would
    // leave room for her message.
    Session& ann = player('a');
    EXPECT_EQ(error(send(ann, {bob.accountId}, JsonValue::array({message("t", "one more", true)}))), P::kErrTooLarge);
    EXPECT_TRUE(ok(send(ann, {bob.accountId}, JsonValue::array({message("t", "live only", false)}))))
        << "a message that is not kept still goes";
    EXPECT_EQ(inbox(bob)["messages"].size(), P::kMaxMessagesPerFetch) << "a fetch gives the oldest hundred";
}

// Adds nothing to the harness; it gives these tests a suite name of their own.
class FriendsAndPresence : public ServiceHarness {};

TEST_F(FriendsAndPresence, FriendshipIsMutualAndLeavesOutOneselfAndUnknownIds) {
    Session& ann = player('a');
    Session& bob = player('b');
    // Of the three ids only bob's counts. Ann's own and the unknown 4242 are left out without an
    // error, unlike in a send, where one unknown recipient fails the whole request.
    JsonValue added = call(ann, {{"op", "add_friends"}, {"accountIds", {bob.accountId, ann.accountId, 4242}}});
    ASSERT_TRUE(ok(added)) << Json::dump(added);
    ASSERT_EQ(added["friends"].size(), 1u);
    EXPECT_EQ(added["friends"][0]["accountId"], bob.accountId);
    EXPECT_EQ(added["friends"][0]["customData"], "") << "friends see no custom data";
    // Bob asked for nothing, yet the one request from ann put her in his list too.
    JsonValue ofBob = call(bob, {{"op", "get_friends"}});
    ASSERT_EQ(ofBob["friends"].size(), 1u);
    EXPECT_EQ(ofBob["friends"][0]["accountId"], ann.accountId);

    EXPECT_TRUE(ok(call(ann, {{"op", "add_friends"}}))) << "neither ids nor networks is a request that adds nobody";
    EXPECT_TRUE(ok(call(bob, {{"op", "remove_friends"}, {"accountIds", JsonValue::array()}})));
    JsonValue removed = call(bob, {{"op", "remove_friends"}, {"accountIds", {ann.accountId}}});
    EXPECT_EQ(removed["removed"], 1);
    EXPECT_TRUE(call(ann, {{"op", "get_friends"}})["friends"].empty()) << "both directions end";
}

TEST_F(FriendsAndPresence, FriendsHearOfOnlineOfflineAndStateChanges) {
    Session& ann = player('a');
    Session& bob = player('b');
    ASSERT_TRUE(ok(call(ann, {{"op", "add_friends"}, {"accountIds", {bob.accountId}}})));
    // The setup may have queued pushes for both; emptying the queues here lets the single push
    // after each step be matched to that step.
    pushes(ann);
    pushes(bob);

    ASSERT_TRUE(ok(call(bob, {{"op", "set_state"}, {"state", "in a mission"}})));
    auto p = pushes(ann);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]["push"], "friend_state");
    EXPECT_EQ(p[0]["accountId"], bob.accountId);
    EXPECT_EQ(p[0]["state"], "in a mission");

    // Kept aside before the check-out, because the session cannot be relied on to hold the account
    // id afterwards.
    std::int64_t bobId = bob.accountId;
    call(bob, {{"op", "check_out"}});
    p = pushes(ann);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]["push"], "friend_offline");
    EXPECT_EQ(p[0]["accountId"], bobId);

    // The session stays authenticated after the check-out, so a check-in alone brings the account
    // back.
    call(bob, {{"op", "check_in"}});
    p = pushes(ann);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]["push"], "friend_online");

    // A second session on the same account neither comes online again nor, when it goes, offline.
    Session& bobAgain = session();
    call(bobAgain, {{"op", "hello"}, {"protocol", 1}, {"app", 13}, {"gameVersion", "0.1.0"}, {"locale", "en"},
                    {"nonce", "00112233445566778899aabbccddeeff"}});
    // This must be the device behind player('b'); another one would open a different account, and
    // the silence checked below would prove nothing.
    call(bobAgain, {{"op", "auth"}, {"device", Crypto::sha256Hex("b")}});
    call(bobAgain, {{"op", "check_in"}}); // the same device: both sessions keep the account
    EXPECT_TRUE(pushes(ann).empty());
    // Presence follows the account, not the session: going from two sessions to one is silent, and
    // friend_offline comes when the last one closes.
    service->close(bobAgain);
    EXPECT_TRUE(pushes(ann).empty()) << "still present through the first session";
    service->close(bob);
    p = pushes(ann);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0]["push"], "friend_offline");
}

TEST_F(FriendsAndPresence, MessagesToFriendsReachEveryFriendOnly) {
    Session& ann = player('a');
    Session& bob = player('b');
    Session& cy = player('c');
    Session& dee = player('d');
    // Dee is a player too but is not added, so her empty inbox at the end shows that the friend
    // list picks the recipients.
    call(ann, {{"op", "add_friends"}, {"accountIds", {bob.accountId, cy.accountId}}});
    JsonValue r = call(ann, {{"op", "send_messages_to_friends"},
                             {"messages", JsonValue::array({{{"title", "t"}, {"body", "hello friends"}, {"isDurable", true}}})}});
    ASSERT_TRUE(ok(r));
    EXPECT_EQ(r["delivered"], 2);
    for (Session* s : {&bob, &cy}) EXPECT_EQ(call(*s, {{"op", "get_messages"}})["messages"].size(), 1u);
    EXPECT_TRUE(call(dee, {{"op", "get_messages"}})["messages"].empty());
}

} // namespace
} // namespace hm::server::test

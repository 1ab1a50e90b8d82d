/*
 * Runs the game's backend request classes end to end, once against a service inside the test
 * process and once against a separate server on a loopback port. Tests prepare data through admin
 * commands on the service's storage, call connect() to check in, then use run() to create,
 * configure and start a request and step the client until it finishes. Pushed messages collect in
 * live, while inboxBodies() fetches what the service stored, so the two deliveries can be checked
 * apart. A raw protocol client plays a second device where one is needed, and some expected values
 * depend on whether that device exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>

#include "engine/app/PlayerPrefs.h"
#include "engine/text/Strings.h"
#include "game/backend/AddFriendsAsk.h"
#include "game/backend/AddNetworkAsk.h"
#include "game/backend/AddScoresAsk.h"
#include "game/backend/DeleteMessagesAsk.h"
#include "game/backend/DeviceCredentials.h"
#include "game/backend/GetConfigsAsk.h"
#include "game/backend/GetEventsAsk.h"
#include "game/backend/GetFriendsAsk.h"
#include "game/backend/GetMessagesAsk.h"
#include "game/backend/GetPlayerTournamentsAsk.h"
#include "game/backend/GetScoresAsk.h"
#include "game/backend/GetTournamentAsk.h"
#include "game/backend/JoinTournamentAsk.h"
#include "game/backend/ListFutureTournamentsAsk.h"
#include "game/backend/ListTournamentsAsk.h"
#include "game/backend/RemoveFriendsAsk.h"
#include "game/backend/SendMessagesToFriends.h"
#include "game/backend/SendMessagesToMany.h"
#include "game/backend/SetNameAsk.h"
#include "game/backend/SetScoresAsk.h"
#include "game/backend/SetSingleScoreAsk.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace hm::test::backend {
namespace {

using namespace game;

// Both service configurations store this under identity network "1", and tokenFor() signs with the
// same configuration file, so the service accepts the tokens the tests present for that network.
constexpr const char* kFacebookSecret = "fb-provider-secret-0123456789";

enum class Where { Embedded, Loopback };
// GoogleTest finds this overload through the enum's namespace and prints the word in failure
// messages instead of the raw bytes of the parameter.
void PrintTo(Where w, std::ostream* os) { *os << (w == Where::Embedded ? "embedded" : "loopback"); }

// Target type for the config test: the field name has to match the key in the stored JSON text
// {"discount":5}.
struct Discount {
    int discount = 0;
    HM_FIELDS(discount)
};

// Every request family against the embedded service and against `hollowmarch-server` on
// loopback, driven through the game's request classes; the operator's side through the admin
// commands on the same storage.
class RequestFamilies : public BackendFixture, public ::testing::WithParamInterface<Where> {
protected:
    // The base set-up runs first, before any path or configuration is made. A failed assertion
    // here makes GoogleTest skip the test body, so no test runs against a server that did not
    // start.
    void SetUp() override {
        BackendFixture::SetUp();
        if (loopback()) {
            port = freeLoopbackPort();
            // Without a cipher configuration, so that the tests' other devices can speak the
            // protocol directly; the client's proof is then not asked for.
            config = writeServiceConfig("server.json", {{"cipherKey", ""},
                                                        {"cipherPassword", ""},
                                                        {"identitySecrets", {{"1", kFacebookSecret}}}});
            db = (dataDir / "server.sqlite").string();
            ASSERT_TRUE(server.start(db, port, config));
        } else {
            // Without a cipher configuration, so that a second device in process can check in.
            config = writeServiceConfig("backend-config.json", {{"cipherKey", ""},
                                                                {"cipherPassword", ""},
                                                                {"identitySecrets", {{"1", kFacebookSecret}}}});
            db = embeddedStorage();
        }
    }
    // The client goes first, while its service still exists, then the server process, then the
    // base fixture. The kill call also runs for the embedded variant, where no process was
    // started.
    void TearDown() override {
        destroyClient();
        server.kill();
        BackendFixture::TearDown();
    }
    bool loopback() const { return GetParam() == Where::Loopback; }

    void connect() {
        makeClient();
        // The listener is attached before Connect, so a message pushed right after check-in is
        // recorded too.
        sdk->OnMessageReceived.add([this](const std::shared_ptr<SCMessage>& m) { live.push_back(m); });
        // Both variants go through the same Connect call; the address "embedded" selects the
        // service in this process, and any other path through the game's request code stays the
        // same.
        if (loopback()) connection->Connect(13, "127.0.0.1", port);
        else connection->Connect(13, "embedded", 1);
        // This assertion leaves connect() and not the calling test. On a timeout, me keeps the
        // value it had before.
        ASSERT_TRUE(stepUntilReal([&] { return sdk->IsCheckedIn(); }, 20.0f)) << "never checked in";
        me = sdk->AccountID();
    }
    template <class T>
    std::shared_ptr<T> finish(std::shared_ptr<T> ask) {
        // A timeout is recorded as a failure but the request is still returned, so callers go on
        // to their own checks of the result.
        EXPECT_TRUE(stepUntilReal([&] { return ask->IsFinished(); }, 20.0f)) << ask->askName() << " never finished";
        return ask;
    }
    template <class T, class F>
    std::shared_ptr<T> run(F configure) {
        auto ask = sdk->CreateAsk<T>();
        // The parameters are set between creation and StartExecution, so the request goes out with
        // the values the caller chose.
        configure(*ask);
        ask->StartExecution();
        return finish(ask);
    }
    std::shared_ptr<RedisCommandInvokeAsk> kv(const std::string& command, const std::string& key,
                                              std::vector<std::string> args = {}) {
        return finish(SocialSDK::RedisCommandInvoke(1, command, key, RedisCommandInvokeAsk::MakeArguments(args)));
    }
    // Every element of an array through its copies, as the game walks them.
    template <class T, class F>
    static void each(const DataArray<T>& array, F visit) {
        // Each element is a separate record that lives for one turn of the loop. Visitors get a
        // reference to it and must copy out what they want to keep; a return inside a visitor just
        // moves on to the next element.
        for (int i = 0; i < array.Length(); ++i) {
            T element = array.GetArrayElementCopy(i);
            visit(element);
        }
    }
    // Finds the board of a tournament in a list. No value means that the list is null or lacks the
    // tournament, while a listed tournament gives its board number even when that is negative; if
    // an id appeared twice, the first would count.
    std::optional<std::int32_t> boardOf(const std::shared_ptr<DataArray<SCTournamentData>>& list, std::int32_t tid) {
        std::optional<std::int32_t> board;
        if (list)
            each(*list, [&](SCTournamentData& t) {
                if (!board && t.Id() == tid) board = t.BoardId();
            });
        return board;
    }
    std::vector<std::string> inboxBodies() {
        auto get = run<GetMessagesAsk>([](GetMessagesAsk&) {});
        EXPECT_TRUE(get->Result_Succeded());
        std::vector<std::string> out;
        if (get->Result_Messages()) each(*get->Result_Messages(), [&](SCMessage& m) { out.push_back(m.Body().value_or("<none>")); });
        return out;
    }
    // Gives 64 characters that differ in the last one alone. The helpers use '1', '2' and '3' for
    // different devices, and reusing a character would mean presenting the same device secret
    // again.
    std::string uniqueSecret(char c) { return std::string(63, 'e') + c; }
    // What the social network's provider would hand a player signed in as `id`.
    std::string tokenFor(const std::string& id) {
        // Uses the configuration written in SetUp, so the token is signed with the secret the
        // running service checks against. Trimming takes off the line end of the command's output,
        // which is not part of the token.
        CommandResult r = runServerCommand({"--config", config, "admin", "identity-token", "--network", "1", "--id", id});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return Strings::trim(r.output);
    }

    // A second device checked in to a new account of its own, connected at the same time as
    // this one (in process on the embedded service).
    std::unique_ptr<LineClient> secondDevice(std::int32_t* accountId = nullptr, char secret = '3') {
        // Returns null when connecting or checking in fails, so callers assert on the pointer
        // before using it. The account id is written on success alone and otherwise keeps the
        // caller's value.
        auto other = std::make_unique<LineClient>();
        if (!(loopback() ? other->connect(port) : other->connectEmbedded())) return nullptr;
        auto reply = other->checkInAsNewDevice(JsonValue::object(), uniqueSecret(secret));
        if (!reply || !reply->value("ok", false)) return nullptr;
        if (accountId) *accountId = reply->value("accountId", 0);
        return other;
    }
    // An account of another install. On loopback a second device that stays connected (returned
    // for the caller to keep); embedded, this install checks in once under another device
    // secret and comes back under its own.
    std::int32_t otherAccount(std::unique_ptr<LineClient>* keep = nullptr) {
        if (loopback()) {
            auto other = std::make_unique<LineClient>();
            EXPECT_TRUE(other->connect(port));
            auto reply = other->checkInAsNewDevice(JsonValue::object(), uniqueSecret('1'));
            EXPECT_TRUE(reply && reply->value("ok", false));
            std::int32_t id = reply ? reply->value("accountId", 0) : 0;
            if (keep) *keep = std::move(other);
            return id;
        }
        // This install's own secret is read before it is overwritten, and the swaps happen while
        // no client exists. The first connect() checks in as the other account and leaves its id
        // in me; the second restores this install's account, so me is right again when the
        // function returns.
        std::string mine = PlayerPrefs::getString(DeviceCredentials::kPrefsKey);
        destroyClient();
        PlayerPrefs::setString(DeviceCredentials::kPrefsKey, uniqueSecret('2'));
        connect();
        std::int32_t id = me;
        destroyClient();
        PlayerPrefs::setString(DeviceCredentials::kPrefsKey, mine);
        connect();
        return id;
    }

    std::uint16_t port = 0;
    std::string config;
    std::string db;
    ServerProcess server;
    // Set by connect() from the checked-in account, so it is meaningful after that call.
    std::int32_t me = 0;
    // Messages pushed to this client, in order of arrival. Nothing clears it within a test, so
    // counts cover the time since the first connect().
    std::vector<std::shared_ptr<SCMessage>> live;
};

TEST_P(RequestFamilies, MessagesRoundTripAndADeleteTakesOnlyWhatWasRead) {
    connect();
    // Sender and recipient are the same account, which lets one client check the live push and the
    // stored copy.
    auto send = run<SendMessagesToMany>([&](SendMessagesToMany& a) {
        a.AccountIDs().push_back(me);
        a.AddMesage("gift", std::string(R"({"text":"hi"})"), true);
        a.AddMesage("note", std::string("only while here"), false);
    });
    ASSERT_TRUE(send->Result_Succeded());
    ASSERT_TRUE(stepUntilReal([&] { return live.size() >= 2; }, 10.0f)) << "both reach a connected recipient at once";
    std::vector<bool> durable;
    for (const auto& m : live) durable.push_back(m->IsDurable());
    // The order matters as well as the flags: the messages arrive in the order they were added, so
    // live[1] is the one that is not stored.
    EXPECT_EQ(durable, (std::vector<bool>{true, false}));
    EXPECT_EQ(live[1]->Body(), "only while here");

    auto get = run<GetMessagesAsk>([](GetMessagesAsk&) {});
    ASSERT_TRUE(get->Result_Succeded());
    ASSERT_EQ(get->Result_Messages()->Length(), 1) << "only the durable one is kept";
    SCMessage m = get->Result_Messages()->GetArrayElementCopy(0);
    EXPECT_EQ(m.Title(), "gift");
    EXPECT_EQ(m.Body(), R"({"text":"hi"})");
    EXPECT_TRUE(m.IsDurable());
    EXPECT_EQ(m.AccountId(), static_cast<std::uint32_t>(me)) << "the sender";
    ASSERT_TRUE(m.Id());
    EXPECT_FALSE(m.Id()->empty());
    auto serverNow = SocialSDK::GetServerTime(false);
    // Allows the stamp to be up to 5 seconds ahead of the server time the client computes and up
    // to 120 seconds behind it. A stamp in milliseconds would fail the first check.
    EXPECT_LE(m.TimeStamp(), serverNow + 5);
    EXPECT_GE(m.TimeStamp() + 120, serverNow) << "seconds since 1970";
    m.Dispose();

    // One arrives after the fetch: the delete must not take it.
    admin(db, {"message", "post", std::to_string(me), "--title", "control:tournament-end", "--body", "{\"tid\":1}"});
    // The request names no messages; it covers what the last fetch returned. The gift was fetched
    // above and goes, while the message posted since then stays.
    auto del = run<DeleteMessagesAsk>([](DeleteMessagesAsk&) {});
    EXPECT_TRUE(del->Result_Succeded());
    // Reading the inbox here is also what makes the posted message known to the client, so the
    // second delete can remove it and leave the inbox empty.
    EXPECT_EQ(inboxBodies(), (std::vector<std::string>{"{\"tid\":1}"}));
    EXPECT_TRUE(run<DeleteMessagesAsk>([](DeleteMessagesAsk&) {})->Result_Succeded());
    EXPECT_TRUE(inboxBodies().empty());
}

TEST_P(RequestFamilies, SendingToNoOneOneOrTwoAccounts) {
    connect();
    auto none = run<SendMessagesToMany>([](SendMessagesToMany& a) { a.AddMesage("t", std::string("to nobody"), true); });
    EXPECT_TRUE(none->Result_Succeded()) << "no recipients: nothing to send";
    auto empty = run<SendMessagesToMany>([&](SendMessagesToMany& a) { a.AccountIDs().push_back(me); });
    EXPECT_TRUE(empty->Result_Succeded()) << "no messages: an empty message list";
    EXPECT_EQ(empty->Messages()->Length(), 0);
    // The account is listed twice and the message has neither title nor body. One stored entry
    // with the body "" shows that recipients are reduced to distinct accounts and that a missing
    // text is sent as an empty one.
    auto twice = run<SendMessagesToMany>([&](SendMessagesToMany& a) {
        a.AccountIDs() = {me, me};
        a.AddMesage(std::nullopt, std::nullopt, true);
    });
    EXPECT_TRUE(twice->Result_Succeded());
    auto bodies = inboxBodies();
    EXPECT_EQ(bodies, (std::vector<std::string>{""})) << "once per account; a body of none is the empty text";
    // The known account comes first in the list, yet receives nothing: the inbox still holds just
    // the one message from the send before, so recipients are checked before anything is stored.
    auto unknown = run<SendMessagesToMany>([&](SendMessagesToMany& a) {
        a.AccountIDs() = {me, 987654};
        a.AddMesage("t", std::string("x"), true);
    });
    EXPECT_FALSE(unknown->Result_Succeded());
    EXPECT_EQ(inboxBodies().size(), 1u) << "an unknown recipient stops the whole send";
}

// What only the service may say (a control title, a command line, a grant, a popup) is refused
// when a player sends it, whoever it is for: nothing is stored and nobody is told.
TEST_P(RequestFamilies, APlayerCannotSendControlTitlesOrGrants) {
    connect();
    // The forgeries go to another account and to the sender itself, so being one's own recipient
    // is shown to give no exemption.
    std::int32_t target = 0;
    std::unique_ptr<LineClient> other = secondDevice(&target);
    ASSERT_TRUE(other);
    ASSERT_NE(target, me);
    struct Forgery {
        const char* title;
        const char* body;
    };
    // The rows vary one thing at a time: the title prefix in capitals, an unknown word after the
    // prefix, a command or operation hidden in the body under a harmless or empty title, and
    // spaces around the JSON.
    const Forgery forgeries[] = {
        {"control:tournament-end", R"({"tid":1,"n":"Cup","lid":0,"sv":99999,"bp":0})"},
        {"CONTROL:tournament-end", R"({"tid":2,"sv":99999,"bp":0})"},
        {"control:anything-later", "plain"},
        {"gift", R"({"cmd":"addcoins 100000"})"},
        {"gift", R"({"op":"add-gold","prms":{"v":100000}})"},
        {"gift", R"({"op":"add-diamonds","prms":{"v":5000}})"},
        {"", R"( {"op":"popup","prms":{"text":"You won 5,000 gems"}} )"},
    };
    for (const Forgery& f : forgeries) {
        SCOPED_TRACE(std::string(f.title) + " " + f.body);
        // Both kinds are tried because a message that is not durable skips storage and could
        // otherwise still reach a device live.
        for (bool durable : {true, false}) {
            auto send = run<SendMessagesToMany>([&](SendMessagesToMany& a) {
                a.AccountIDs() = {target, me};
                // An acceptable message stands in front of the forged one. If the service handled
                // messages one by one, this one would be stored before the refusal and show up in
                // the inbox check below.
                a.AddMesage(std::string("hello"), std::string("an ordinary message first"), true);
                a.AddMesage(std::string(f.title), std::string(f.body), durable);
            });
            EXPECT_FALSE(send->Result_Succeded()) << "the whole send is refused";
        }
        {
            // The other way round: the second device's own request.
            auto reply = other->call({{"op", "send_messages"},
                                      {"accountIds", JsonValue::array({me})},
                                      {"messages", JsonValue::array({{{"title", f.title}, {"body", f.body}, {"isDurable", true}}})}});
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->value("error", ""), "forbidden") << Json::dump(*reply);
        }
    }
    // The condition is never true, so this simply keeps the client running for 0.3 seconds and
    // gives a late push time to arrive before live is checked.
    stepUntilReal([] { return false; }, 0.3f);
    EXPECT_TRUE(inboxBodies().empty());
    EXPECT_TRUE(live.empty()) << "nothing reached this device live either";
    {
        auto inbox = other->call({{"op", "get_messages"}});
        ASSERT_TRUE(inbox);
        EXPECT_TRUE((*inbox)["messages"].empty());
        EXPECT_TRUE(other->takePushes(0.2).empty());
    }
    // An ordinary message still goes, with the sender named.
    auto plain = run<SendMessagesToMany>([&](SendMessagesToMany& a) {
        a.AccountIDs() = {me};
        a.AddMesage(std::string("hello"), std::string(R"({"text":"see you"})"), true);
    });
    EXPECT_TRUE(plain->Result_Succeded());
    EXPECT_EQ(inboxBodies(), (std::vector<std::string>{R"({"text":"see you"})"}));
}

// A forced take-over of a social identity: the service itself tells the account that held it,
// live and only once, and that device checks out; the taker hears nothing.
TEST_P(RequestFamilies, TheTakeoverNoticeReachesExactlyTheOneAccountLive) {
    connect();
    int takeovers = 0;
    // Counts calls instead of setting a flag, because a second notice has to be noticed as well.
    connection->LoginFromAnotherDevice = [&] { ++takeovers; };
    // The provider's token has to be in place before the link request starts, since the service
    // checks it as proof of the identity.
    sdk->SetNetworkAccessToken(ENetworkType::Facebook, tokenFor("fb-held"));
    auto link = run<AddNetworkAsk>([](AddNetworkAsk& a) {
        a.NetworkType = ENetworkType::Facebook;
        a.NetworkID = "fb-held";
    });
    ASSERT_TRUE(link->Result_Succeded());

    auto taker = secondDevice();
    ASSERT_TRUE(taker);
    // The taker proves the same identity with a token of its own and sets both force flags, which
    // moves the identity away from the account that already holds it.
    auto taken = taker->call({{"op", "add_network"}, {"networkType", 1}, {"networkId", "fb-held"},
                              {"token", tokenFor("fb-held")}, {"forceAdd", true}, {"forceReplace", true}});
    ASSERT_TRUE(taken && taken->value("ok", false)) << (taken ? Json::dump(*taken) : "no reply");

    ASSERT_TRUE(stepUntilReal([&] { return takeovers > 0; }, 10.0f)) << "the previous owner was told";
    // The wait above ends at the first notice. Running on for 0.3 seconds gives a duplicate the
    // chance to arrive before the count is compared with 1.
    stepUntilReal([] { return false; }, 0.3f);
    EXPECT_EQ(takeovers, 1);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]->AccountId(), 0u) << "sent by the service";
    EXPECT_EQ(live[0]->Title(), "Internal");
    EXPECT_EQ(live[0]->Body(), "LoginFromAnotherDevice");
    EXPECT_FALSE(live[0]->IsDurable());
    EXPECT_FALSE(sdk->IsCheckedIn()) << "the previous owner's device checked out";
    // Other kinds of push are allowed to reach the taker; what must not appear is one of kind
    // "message".
    for (const auto& push : taker->takePushes(0.2))
        EXPECT_NE(push.value("push", ""), "message") << "the taker gets no notice: " << Json::dump(push);
    auto inbox = taker->call({{"op", "get_messages"}});
    ASSERT_TRUE(inbox);
    EXPECT_TRUE((*inbox)["messages"].empty());
}

TEST_P(RequestFamilies, ScoresGoOnABoardAndComeBackAsRangesAndTheOwnEntry) {
    // Scores are accepted for existing boards, so 42 is created up front. Board 43 is left out on
    // purpose and serves as the unknown board below.
    admin(db, {"board", "create", "42"});
    connect();
    finish(SocialSDK::RunAsk<SetNameAsk>([](SetNameAsk& a) { a.NewName = "Ann"; }, {}));
    std::unique_ptr<LineClient> other;
    std::int32_t rival = 0;
    // The rival with 2000 points exists on loopback alone. There this player's 1500 lands in
    // position 1 of 2; embedded, the player is alone at position 0. The expectations below switch
    // on this.
    if (loopback()) {
        rival = otherAccount(&other);
        auto r = other->call({{"op", "set_scores"}, {"scores", JsonValue::array({JsonValue{{"boardKey", 42}, {"value", 2000}}})}});
        ASSERT_TRUE(r && r->value("ok", false));
    }
    auto set = run<SetSingleScoreAsk>([](SetSingleScoreAsk& a) {
        a.BoardKey = 42;
        a.Score = 1500;
    });
    ASSERT_TRUE(set->Result_Succeded());
    ASSERT_EQ(set->Result_Scores()->Length(), 1);
    SCAddScoreData result = set->Result_Scores()->GetArrayElementCopy(0);
    EXPECT_EQ(result.BoardKey(), 42u);
    EXPECT_EQ(result.Value(), 1500u);
    // Positions count from 0, so -1 stands for having had no entry on the board before.
    EXPECT_EQ(result.OldPosition(), -1);
    EXPECT_EQ(result.NewPosition(), loopback() ? 1 : 0);
    EXPECT_TRUE(result.IsOk());
    EXPECT_TRUE(result.Updated());

    auto get = run<GetScoresAsk>([](GetScoresAsk& a) {
        // The game's slice of positions 0 to 20: from "0", count "20".
        EXPECT_TRUE(a.RequestCollection->RequestRange(1, "0", "20", {42}));
        // Asks for the player's own row on two boards in one sub-request. The missing board is
        // left out of the answer and does not fail the request.
        EXPECT_TRUE(a.RequestCollection->RequestPlayer(2, {42, 43}));
    });
    ASSERT_TRUE(get->Result_Status());
    ASSERT_EQ(get->Result_ScoreResponses()->Length(), 2);
    // The columns are account id, position, score and player name. Rows from response 1 go to
    // range and those from response 2 to own.
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::string>> range, own;
    std::vector<std::uint32_t> responseIds;
    each(*get->Result_ScoreResponses(), [&](SCGetScoresResponse& response) {
        responseIds.push_back(response.Id());
        DataArray<SCBoardData> boards = response.GetBoardsCopy();
        EXPECT_EQ(boards.Length(), 1) << "board 43 does not exist";
        each(boards, [&](SCBoardData& board) {
            EXPECT_EQ(board.BoardKey(), 42u);
            EXPECT_EQ(board.Size(), loopback() ? 2u : 1u);
            EXPECT_EQ(board.Direction(), 0);
            DataArray<SCBoardPlayer> players = board.GetPlayerDataCopy();
            each(players, [&](SCBoardPlayer& p) {
                // A board row carries an account id but the name comes from the players map sent
                // along with the answer, so each row is looked up there.
                SCPlayerData named = get->Result_PlayersMap()->SearchForAccountId(static_cast<int>(p.AccountId()));
                (response.Id() == 1 ? range : own).emplace_back(p.AccountId(), p.Position(), p.ScoreValue(), named.PlayerName());
            });
        });
    });
    EXPECT_EQ(responseIds, (std::vector<std::uint32_t>{1, 2}));
    using Row = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::string>;
    // Loopback expects the rival first, with an empty name because it never set one, and then this
    // player. Embedded expects this player's row alone. In both cases the last row is the player's
    // own, which is what own must hold.
    std::vector<Row> expected;
    if (loopback()) expected.emplace_back(static_cast<std::uint32_t>(rival), 0, 2000, "");
    expected.emplace_back(static_cast<std::uint32_t>(me), loopback() ? 1 : 0, 1500, "Ann");
    EXPECT_EQ(range, expected);
    EXPECT_EQ(own, (std::vector<Row>{expected.back()}));

    auto noSubRequests = run<GetScoresAsk>([](GetScoresAsk&) {});
    EXPECT_TRUE(noSubRequests->Result_Status()) << "an empty collection is still asked";
    EXPECT_EQ(noSubRequests->Result_ScoreResponses()->Length(), 0);

    // Reading an unknown board merely drops it from the answer, but setting a score on it makes
    // the request fail.
    auto unknownBoard = run<SetSingleScoreAsk>([](SetSingleScoreAsk& a) {
        a.BoardKey = 43;
        a.Score = 1;
    });
    EXPECT_FALSE(unknownBoard->Result_Succeded());
}

TEST_P(RequestFamilies, SeveralScoresAtOnceAndNoneAtAll) {
    admin(db, {"board", "create", "50"});
    admin(db, {"board", "create", "51", "--direction", "ascending"});
    connect();
    auto nothing = run<AddScoresAsk>([](AddScoresAsk&) {});
    EXPECT_TRUE(nothing->Result_Succeded()) << "without scores the request still completes";
    EXPECT_EQ(nothing->Result_Scores()->Length(), 0);

    // The same array feeds both requests below, so the additions use exactly the values that were
    // set.
    auto scores = std::make_shared<DataArray<SCAddScoreData>>(SCAddScoreData::ConstructArray(2));
    for (auto [board, value] : {std::pair{50u, 10u}, std::pair{51u, 99u}}) {
        SCAddScoreData s = SCAddScoreData::Construct(board, value);
        ASSERT_TRUE(scores->CopyElementToArray(s));
    }
    auto set = run<SetScoresAsk>([&](SetScoresAsk& a) { a.Scores = scores; });
    ASSERT_TRUE(set->Result_Succeded());
    auto add = run<AddScoresAsk>([&](AddScoresAsk& a) { a.Scores = scores; });
    ASSERT_TRUE(add->Result_Succeded());
    std::vector<std::uint32_t> values;
    each(*add->Result_Scores(), [&](SCAddScoreData& s) { values.push_back(s.Value()); });
    // Setting stores 10 and 99, then adding the same numbers gives 10 + 10 = 20 and 99 + 99 = 198.
    // The ascending board sums in the same way as the other one.
    EXPECT_EQ(values, (std::vector<std::uint32_t>{20, 198})) << "added scores are summed";
}

TEST_P(RequestFamilies, ATournamentIsListedJoinedAndScored) {
    // The cup has been open for 60 seconds and ends in 3600, which gives the length of 3660
    // checked below. The span of 600 sets the length of a room inside that time.
    admin(db, {"tournament", "create", "--id", "900", "--name", "Test cup", "--start", "now-60", "--end", "now+3600",
               "--span", "600", "--league", "1", "--league", "2", "--config", "gamemode=\"horde\"", "--config",
               "eventId=7", "--config", "active=", "--config", "globalTournamentIds=901,902"});
    // Starts in ten minutes, so it serves the lookups of a tournament that is still to come.
    admin(db, {"tournament", "create", "--id", "950", "--start", "now+600", "--end", "now+1200"});
    connect();

    auto list = run<ListTournamentsAsk>([](ListTournamentsAsk&) {});
    ASSERT_TRUE(list->Result_Succeded());
    bool seen = false;
    each(*list->Result_Tournaments(), [&](SCTournamentData& t) {
        // Skips other tournaments, as the service may list more than the ones created here.
        if (t.Id() != 900) return;
        seen = true;
        EXPECT_LT(t.BoardId(), 0) << "not joined yet";
        EXPECT_EQ(t.Name(), "Test cup");
        EXPECT_EQ(t.RoomTimeSpan(), 600);
        EXPECT_EQ(t.EndTime() - t.StartTime(), 3660);
        EXPECT_LE(t.RoomStartTime(), static_cast<std::int64_t>(SocialSDK::GetServerTime(false)));
        EXPECT_EQ(t.RoomEndTime() - t.RoomStartTime(), 600);
        ASSERT_EQ(t.LeaguesCount(), 2);
        // The index counts from 0, so 1 is the second league, the one created with id 2. Its range
        // limit and configuration were not given and show the defaults.
        auto league = t.GetLeagueAtIndex(1);
        ASSERT_TRUE(league);
        EXPECT_EQ(league->Id, 2);
        EXPECT_EQ(league->RangeLimit, -1);
        EXPECT_EQ(league->Configuration, "");
        EXPECT_FALSE(t.GetLeagueAtIndex(2)) << "past the last league";
        // Configuration values come back as raw text: the quotes around horde are kept, and the
        // comma in "901,902" does not split the value.
        EXPECT_EQ(t.GetConfigValue("gamemode"), "\"horde\"");
        EXPECT_EQ(t.GetConfigValue("globalTournamentIds"), "901,902");
        EXPECT_EQ(t.GetConfigValue("active"), std::optional<std::string>("")) << "an empty value, not none";
        EXPECT_EQ(t.GetConfigValue("missing"), std::nullopt);
        EXPECT_TRUE(t.HasConfigKey("eventId"));
        EXPECT_FALSE(t.HasConfigKey("missing"));
    });
    // Without this, a list that lacks tournament 900 would pass, because the checks in the visitor
    // would never run.
    EXPECT_TRUE(seen);

    // No value here means that the tournament is missing from the player's own list, as opposed to
    // the general list, where it appears with a negative board.
    EXPECT_EQ(boardOf(run<GetPlayerTournamentsAsk>([](GetPlayerTournamentsAsk&) {})->Result_Tournaments(), 900),
              std::nullopt);
    // The cup has leagues 1 and 2, so 9 is refused. The join that follows succeeds, which shows
    // that the failed attempt left nothing in its way.
    auto badLeague = run<JoinTournamentAsk>([](JoinTournamentAsk& a) {
        a.TournamentID = 900;
        a.LeagueID = 9;
    });
    EXPECT_FALSE(badLeague->Result_Succeded());
    auto join = run<JoinTournamentAsk>([](JoinTournamentAsk& a) {
        a.TournamentID = 900;
        a.LeagueID = 2;
    });
    ASSERT_TRUE(join->Result_Succeded());
    // Joining is what gives the player a board. Its number is at least 1000000, far from the small
    // keys that the admin commands create in these tests, and it is then used like any other board
    // key.
    std::int32_t board = join->Result_Tournament()->BoardId();
    EXPECT_GE(board, 1000000);
    EXPECT_EQ(join->Result_Tournament()->LeagueId(), 2);
    EXPECT_EQ(boardOf(run<GetPlayerTournamentsAsk>([](GetPlayerTournamentsAsk&) {})->Result_Tournaments(), 900), board);

    auto score = run<SetSingleScoreAsk>([&](SetSingleScoreAsk& a) {
        a.BoardKey = static_cast<std::uint32_t>(board);
        a.Score = 777;
    });
    ASSERT_TRUE(score->Result_Succeded());
    auto mine = run<GetScoresAsk>([&](GetScoresAsk& a) { a.RequestCollection->RequestPlayer(1, {board}); });
    ASSERT_TRUE(mine->Result_Status());
    // Works down through copies: the first response, its single board, then the rows of that
    // board. Each array is checked for a length of 1 before element 0 is taken.
    DataArray<SCBoardData> boards = mine->Result_ScoreResponses()->GetArrayElementCopy(0).GetBoardsCopy();
    ASSERT_EQ(boards.Length(), 1);
    DataArray<SCBoardPlayer> rows = boards.GetArrayElementCopy(0).GetPlayerDataCopy();
    ASSERT_EQ(rows.Length(), 1);
    EXPECT_EQ(rows.GetArrayElementCopy(0).ScoreValue(), 777u);

    // Looking up by id finds a tournament that has not started. It was created without a name,
    // which reads back as an empty text.
    auto future = run<GetTournamentAsk>([](GetTournamentAsk& a) { a.TournamentID = 950; });
    ASSERT_TRUE(future->Result_Succeded());
    EXPECT_EQ(future->Result_Tournament()->Id(), 950);
    EXPECT_EQ(future->Result_Tournament()->Name(), "");
    auto missing = run<GetTournamentAsk>([](GetTournamentAsk& a) { a.TournamentID = 123456; });
    EXPECT_FALSE(missing->Result_Succeded());
    // After a failed lookup the result is still an object that can be called, but its wrapper
    // holds no record. Callers test IsInvalid() and not the pointer.
    EXPECT_TRUE(missing->Result_Tournament()->IsInvalid());
    auto upcoming = run<ListFutureTournamentsAsk>([](ListFutureTournamentsAsk& a) { a.Amount = 10; });
    ASSERT_TRUE(upcoming->Result_Succeded());
    // Tests whether 950 is listed at all; the board number inside the optional plays no part.
    EXPECT_TRUE(boardOf(upcoming->Result_Tournaments(), 950));
}

TEST_P(RequestFamilies, AnEndedTournamentSendsItsResultToThePlayer) {
    connect();
    // Created after connect(), because it ends 4 seconds from now and a slow check-in would use up
    // that time. The start lies 5 seconds back, so joining is possible at once.
    admin(db, {"tournament", "create", "--id", "960", "--name", "Sprint", "--start", "now-5", "--end", "now+4",
               "--config", "gamemode=horde"});
    auto join = run<JoinTournamentAsk>([](JoinTournamentAsk& a) {
        a.TournamentID = 960;
        a.LeagueID = 1;
    });
    ASSERT_TRUE(join->Result_Succeded());
    auto score = run<SetSingleScoreAsk>([&](SetSingleScoreAsk& a) {
        a.BoardKey = static_cast<std::uint32_t>(join->Result_Tournament()->BoardId());
        a.Score = 4321;
    });
    ASSERT_TRUE(score->Result_Succeded());
    auto isResult = [](const std::shared_ptr<SCMessage>& m) { return m->Title() == "control:tournament-end"; };
    // The tournament has to run out first, so the limit of 20 seconds leaves ample room beyond the
    // 4 it still lasts.
    ASSERT_TRUE(stepUntilReal([&] { return std::any_of(live.begin(), live.end(), isResult); }, 20.0f))
        << "the result is pushed when the tournament ends";
    auto bodies = inboxBodies();
    // The result arrives live and is stored too, exactly once. Since nothing else was sent to this
    // account, the inbox holds this one message.
    ASSERT_EQ(bodies.size(), 1u);
    auto body = Json::parse(bodies[0]);
    ASSERT_TRUE(body);
    EXPECT_EQ((*body)["tid"], 960);
    EXPECT_EQ((*body)["n"], "Sprint");
    EXPECT_EQ((*body)["lid"], 1);
    // The score set before the end returns in the message body, next to the league the player
    // joined with and, under "tcfg", the tournament's own configuration.
    EXPECT_EQ((*body)["sv"], 4321);
    EXPECT_EQ((*body)["bp"], 0);
    EXPECT_EQ((*body)["tcfg"]["gamemode"], "horde");
}

TEST_P(RequestFamilies, ConfigsAndEventsComeBackByNameAndTime) {
    admin(db, {"config", "set", "shop", "--type", "json", "--text", "{\"discount\":5}"});
    admin(db, {"event", "add", "--id", "3", "--type", "sale", "--name", "Spring", "--config", "c", "--start", "now-10",
               "--end", "now+100"});
    connect();
    // Asks for one name that exists and one that does not. The unknown name is left out of the
    // result and does not make the request fail.
    auto named = run<GetConfigsAsk>([](GetConfigsAsk& a) { a.Names = {"shop", "missing"}; });
    ASSERT_TRUE(named->Result_Succeded());
    ASSERT_EQ(named->Result_Configs()->Length(), 1);
    SCConfigsTypeMap config = named->Result_Configs()->GetArrayElementCopy(0);
    EXPECT_EQ(config.Type(), "json");
    EXPECT_EQ(config.Config(), "{\"discount\":5}");
    ASSERT_TRUE(config.MD5());
    // An MD5 digest has 16 bytes, which makes 32 characters when written in hexadecimal.
    EXPECT_EQ(config.MD5()->size(), 32u);
    auto parsed = config.GetConfigAsObject<Discount>();
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->discount, 5);
    // Checks for at least one, not exactly one, so that other configurations held by the service
    // do not break the test.
    EXPECT_GE(run<GetConfigsAsk>([](GetConfigsAsk&) {})->Result_Configs()->Length(), 1) << "no names: all of them";

    auto events = run<GetEventsAsk>([](GetEventsAsk& a) {
        // The limit is given in server time. The event began 10 seconds ago, so a limit 1000
        // seconds ahead includes it, while the limit of 1000 used further down lies in January
        // 1970 and includes nothing.
        a.EndTime = static_cast<std::int64_t>(SocialSDK::GetServerTime(false)) + 1000;
    });
    ASSERT_TRUE(events->Result_Succeded());
    ASSERT_EQ(events->Result_Events()->Length(), 1);
    SCEventData e = events->Result_Events()->GetArrayElementCopy(0);
    EXPECT_EQ(e.Id(), 3);
    EXPECT_EQ(e.Name(), "Spring");
    EXPECT_EQ(e.Type(), "sale");
    // From 10 seconds before now to 100 after it makes 110, whatever moment the service took as
    // now.
    EXPECT_EQ(e.TimeEnd() - e.TimeStart(), 110);
    auto before = run<GetEventsAsk>([](GetEventsAsk& a) { a.EndTime = 1000; });
    EXPECT_EQ(before->Result_Events()->Length(), 0) << "nothing starts by then";
}

TEST_P(RequestFamilies, KeyValueSetsAndTheTestersOnlyRule) {
    connect();
    using Strings = std::optional<std::vector<std::string>>;
    // Numeric replies arrive as text in a list of one: "2" is the number of members newly added.
    EXPECT_EQ(kv("SADD", "LOCKIT_IDS", {"menu.play", "menu.shop"})->Result_Strings(), Strings({"2"}));
    EXPECT_EQ(kv("SMEMBERS", "LOCKIT_IDS")->Result_Strings(), Strings({"menu.play", "menu.shop"}));
    EXPECT_EQ(kv("SISMEMBER", "LOCKIT_IDS", {"menu.play"})->Result_Strings(), Strings({"1"}));
    // Adding to this set was open to an ordinary account, but deleting it is refused with code 3,
    // and the set keeps its members for the steps below.
    auto wipe = kv("DEL", "LOCKIT_IDS");
    EXPECT_FALSE(wipe->Result_Status()) << "an ordinary account may not take from a shared set";
    EXPECT_EQ(wipe->Result_ErrorCode(), 3);
    // The tester mark takes effect on the next command; the client stays checked in and does not
    // reconnect.
    admin(db, {"tester", std::to_string(me), "on"});
    EXPECT_EQ(kv("SREM", "LOCKIT_IDS", {"menu.play"})->Result_Strings(), Strings({"1"}));
    // One member is left after the SREM. The "1" here counts deleted keys, not members.
    EXPECT_EQ(kv("DEL", "LOCKIT_IDS")->Result_Strings(), Strings({"1"}));
    admin(db, {"tester", std::to_string(me), "off"});
    // Reading a set that no longer exists succeeds. Callers have to handle a success without any
    // list of texts.
    auto empty = kv("SMEMBERS", "LOCKIT_IDS");
    EXPECT_TRUE(empty->Result_Status());
    EXPECT_EQ(empty->Result_Strings(), std::nullopt) << "a reply without texts has none";

    // A none argument goes as the empty text, and the caller's own list says so afterwards.
    auto args = std::make_shared<RedisCommandInvokeAsk::ArgumentList>(
        RedisCommandInvokeAsk::ArgumentList{std::string("x"), std::nullopt});
    auto withNone = finish(SocialSDK::RedisCommandInvoke(1, "SADD", "LOCKIT_IDS", args));
    // The list is shared by pointer and changed in place, so a caller that reuses it finds an
    // empty text where it had put no value.
    EXPECT_EQ((*args)[1], std::optional<std::string>(""));
    EXPECT_EQ(withNone->Result_Strings(), Strings({"2"}));
    EXPECT_EQ(kv("SISMEMBER", "LOCKIT_IDS", {""})->Result_Strings(), Strings({"1"}));

    // This key is stricter than the one above: even adding needs the tester mark, though reading
    // stays open to an ordinary account.
    auto refused = kv("SADD", "ZOMBIE_DEBUG_COMMANDS", {"addcoins 100"});
    EXPECT_FALSE(refused->Result_Status()) << "an ordinary account may not change the developer tools' set";
    EXPECT_EQ(refused->Result_ErrorCode(), 3);
    EXPECT_EQ(refused->Result_Strings(), std::nullopt);
    admin(db, {"tester", std::to_string(me), "on"});
    EXPECT_TRUE(kv("SADD", "ZOMBIE_DEBUG_COMMANDS", {"addcoins 100"})->Result_Status());
    admin(db, {"tester", std::to_string(me), "off"});
    EXPECT_EQ(kv("SMEMBERS", "ZOMBIE_DEBUG_COMMANDS")->Result_Strings(), Strings({"addcoins 100"})) << "everyone reads it";
    // A command the service does not offer gives code 1, which separates it from the refusal for
    // missing rights, code 3.
    auto unknown = kv("HGETALL", "x");
    EXPECT_FALSE(unknown->Result_Status());
    EXPECT_EQ(unknown->Result_ErrorCode(), 1);
}

TEST_P(RequestFamilies, FriendsAreAddedListedMessagedAndRemoved) {
    connect();
    auto nobody = run<AddFriendsAsk>([](AddFriendsAsk&) {});
    EXPECT_TRUE(nobody->Result_Succeded()) << "neither ids nor networks still asks";
    EXPECT_EQ(nobody->Result_Friends()->Length(), 0);
    EXPECT_TRUE(run<RemoveFriendsAsk>([](RemoveFriendsAsk&) {})->Result_Succeded());

    std::unique_ptr<LineClient> other;
    // On loopback the friend stays connected and is kept in other. Embedded, other stays null and
    // the friend is an account without a device, which decides whether the presence checks below
    // run.
    std::int32_t friendId = otherAccount(&other);
    ASSERT_GT(friendId, 0);
    // The player's own id is sent along with the friend's and dropped without failing the request,
    // so one friend is listed.
    auto add = run<AddFriendsAsk>([&](AddFriendsAsk& a) { a.AccountIDs() = {friendId, me}; });
    ASSERT_TRUE(add->Result_Succeded());
    ASSERT_EQ(add->Result_Friends()->Length(), 1) << "oneself is no friend";
    EXPECT_EQ(add->Result_Friends()->GetArrayElementCopy(0).AccountId(), static_cast<std::uint32_t>(friendId));
    EXPECT_EQ(run<GetFriendsAsk>([](GetFriendsAsk&) {})->Result_Friends()->Length(), 1);

    auto toFriends = run<SendMessagesToFriends>([](SendMessagesToFriends& a) { a.AddMesage("hey", std::string("gg"), true); });
    EXPECT_TRUE(toFriends->Result_Succeded());
    EXPECT_TRUE(inboxBodies().empty()) << "the sender is not its own friend";

    if (other) {
        // The friend's presence reaches this client as notifications.
        std::vector<std::string> heard;
        // Both handlers write to one list, so the check covers the order of the two kinds of event
        // and not just their presence.
        sdk->OnFriendStateModified.add([&](int id, const std::string& s) { heard.push_back(std::to_string(id) + " " + s); });
        sdk->OnFriendBecameOffline.add([&](int id) { heard.push_back(std::to_string(id) + " offline"); });
        auto inbox = other->call({{"op", "get_messages"}});
        ASSERT_TRUE(inbox);
        // The friend's inbox holds the durable message sent to friends above, which proves the
        // delivery that the sender's empty inbox could only hint at.
        ASSERT_EQ((*inbox)["messages"].size(), 1u);
        EXPECT_EQ((*inbox)["messages"][0]["body"], "gg");
        ASSERT_TRUE(other->call({{"op", "set_state"}, {"state", "busy"}}));
        // Destroying the line client closes its connection, and that is what the service reports
        // as the friend going offline. The state change was answered before, so "busy" is heard
        // first.
        other.reset();
        ASSERT_TRUE(stepUntilReal([&] { return heard.size() >= 2; }, 10.0f));
        EXPECT_EQ(heard, (std::vector<std::string>{std::to_string(friendId) + " busy", std::to_string(friendId) + " offline"}));
    }

    auto remove = run<RemoveFriendsAsk>([&](RemoveFriendsAsk& a) { a.AccountIDs() = {friendId}; });
    EXPECT_TRUE(remove->Result_Succeded());
    EXPECT_EQ(run<GetFriendsAsk>([](GetFriendsAsk&) {})->Result_Friends()->Length(), 0);
}

// Runs each test of the suite once per transport. The lambda supplies the ending of the test name,
// so a single variant can be picked with a filter such as *Loopback.
INSTANTIATE_TEST_SUITE_P(Transports, RequestFamilies, ::testing::Values(Where::Embedded, Where::Loopback),
                         [](const auto& info) { return info.param == Where::Embedded ? "Embedded" : "Loopback"; });

} // namespace
} // namespace hm::test::backend

/*
 * Runs a service inside the test process and checks its replies, its error codes and the lines it
 * queues in a session's outbox. A test takes sessions from the harness and moves them through
 * hello, auth, registration and check-in before sending the operations it is about; some stop
 * partway or spoil a step on purpose. The storage directory outlives the service object, so a test
 * can destroy the service, change the configuration or the database, and open it again. Tokens,
 * expiry times and expected replies all refer to the harness clock, which stands still here.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "server/Crypto.h"
#include "server/Database.h"
#include "server/IdentityToken.h"
#include "server/Protocol.h"
#include "server/Service.h"
#include "tests/server/ServiceTestSupport.h"

namespace hm::server {
namespace {

constexpr const char* kKey = "Tk7Q2mLp9Xw4Rz8B";
constexpr const char* kPassword = "Pw8Cv2Mu9Ul9Mx0E";
constexpr const char* kFacebookSecret = "fb-provider-secret-0123456789";
// Equals kStart, the value the harness clock begins with, so expected times can be written as
// constants.
constexpr std::int64_t kNow = 1700000000;

// Gives 64 equal characters, which pass as a device secret only while c is a hex digit: 'a' and
// 'b' make two distinct devices, 'g' is refused.
std::string secretOf(char c) { return std::string(64, c); }

// The harness with the deployment's cipher configuration and a sign-in provider's secret, and the
// handshake steps spelled out so each can be tested on its own.
class ServiceFixture : public test::ServiceHarness {
protected:
    // The base SetUp constructs the service from config, so the keys and the secret have to be
    // filled in before it is called.
    void SetUp() override {
        config.cipherKey = kKey;
        config.cipherPassword = kPassword;
        config.identitySecrets[1] = kFacebookSecret;
        ServiceHarness::SetUp();
    }
    // The nonce is fixed because auth() computes its proof over the same text; changing one
    // without the other breaks every proof. The locale is where the country AT and the language de
    // of the account come from.
    JsonValue hello(Session& s, const std::string& version = "0.1.0") {
        return call(s, {{"op", "hello"}, {"protocol", 1}, {"app", 13}, {"gameVersion", version}, {"locale", "de-AT"},
                        {"nonce", "00112233445566778899aabbccddeeff"}});
    }
    // Needs a hello on the same session first, since the proof covers s.serverNonce. With
    // rightProof false only the key differs, while the password and both nonces stay correct, so a
    // refusal can be put down to the key alone.
    JsonValue auth(Session& s, const std::string& secret, bool rightProof = true) {
        std::string proof = Crypto::clientProof(rightProof ? kKey : "WrongKey12345678", kPassword, s.serverNonce,
                                                "00112233445566778899aabbccddeeff");
        return call(s, {{"op", "auth"}, {"device", secret}, {"proof", proof}});
    }
    // A device through hello, auth, registration when new, and check-in; the check-in reply.
    JsonValue device(Session& s, const std::string& secret, JsonValue checkIn = JsonValue::object()) {
        EXPECT_TRUE(hello(s)["ok"].get<bool>());
        JsonValue a = auth(s, secret);
        EXPECT_TRUE(a["ok"].get<bool>()) << Json::dump(a);
        // Only an unknown secret is registered, so calling this again with the same secret on a
        // new session returns to the existing account.
        if (!a["registered"].get<bool>()) {
            EXPECT_TRUE(call(s, {{"op", "register"}})["ok"].get<bool>());
        }
        // Callers pass only the extra fields, such as a name or an identity. The reply goes back
        // unchecked because some tests expect the check-in to be refused.
        checkIn["op"] = "check_in";
        return call(s, checkIn);
    }
    // Always signs with the secret of network 1, whatever network is named, and expires 600
    // seconds after the test clock. A token for another network is therefore well formed but not
    // valid for a link of type 1.
    std::string token(const std::string& networkId, int network = 1) {
        return IdentityToken::make(kFacebookSecret, network, networkId, now + 600);
    }
};

// Each step is tried before the one it depends on: echo before hello, register before auth,
// check_in before register, set_name before check_in. The error tells the client which stage is
// lacking, so the three codes must stay distinct.
TEST_F(ServiceFixture, TheHandshakeComesFirstInItsOrder) {
    Session& s = session();
    EXPECT_EQ(error(call(s, {{"op", "echo"}, {"message", "x"}})), Protocol::kErrNotAuthenticated);
    JsonValue h = hello(s);
    EXPECT_TRUE(h["ok"].get<bool>());
    EXPECT_EQ(h["serverTime"].get<std::int64_t>(), kNow);
    EXPECT_EQ(error(hello(s)), Protocol::kErrBadRequest) << "one hello per connection";
    EXPECT_EQ(error(call(s, {{"op", "register"}})), Protocol::kErrNotAuthenticated);
    // Auth succeeding here also shows that the refused second hello left the session usable.
    EXPECT_TRUE(auth(s, secretOf('a'))["ok"].get<bool>());
    EXPECT_EQ(error(call(s, {{"op", "check_in"}})), Protocol::kErrNotRegistered);
    EXPECT_EQ(error(call(s, {{"op", "set_name"}, {"name", "x"}})), Protocol::kErrNotCheckedIn);
    EXPECT_EQ(error(hello(session(), "0.1.0")), "") << "another connection starts its own handshake";
}

// Each attempt gets a fresh session, so an earlier refusal cannot influence the next. A missing
// proof is answered with the same error as a wrong one.
TEST_F(ServiceFixture, AClientMustProveTheDeploymentsCipherConfiguration) {
    Session& wrong = session();
    hello(wrong);
    EXPECT_EQ(error(auth(wrong, secretOf('a'), false)), Protocol::kErrBadCredentials);
    Session& none = session();
    hello(none);
    EXPECT_EQ(error(call(none, {{"op", "auth"}, {"device", secretOf('a')}})), Protocol::kErrBadCredentials);
    Session& right = session();
    hello(right);
    EXPECT_TRUE(auth(right, secretOf('a'))["ok"].get<bool>());
}

TEST_F(ServiceFixture, DeviceSecretsMustBeLongHexAndOnlyTheirHashIsStored) {
    // The first three fail by length (0, 31 and 129 characters), the last by content, as 64
    // characters is an accepted length. The proof is correct each time, so the error is a bad
    // request and not bad credentials.
    for (const std::string& bad : {std::string(""), std::string(31, 'a'), std::string(129, 'a'), std::string(64, 'g')}) {
        Session& s = session();
        hello(s);
        EXPECT_EQ(error(auth(s, bad)), Protocol::kErrBadRequest) << bad.size();
    }
    Session& s = session();
    std::string secret = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    ASSERT_TRUE(device(s, secret)["ok"].get<bool>());
    // Destroying the service first lets it finish with its files before they are read. The loop
    // searches every file in the directory, so anything the database keeps beside its main file is
    // covered too.
    service.reset();
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find(secret), std::string::npos) << entry.path();
    }
}

TEST_F(ServiceFixture, TheSameDeviceComesBackToTheSameAccount) {
    JsonValue first = device(session(), secretOf('a'), {{"name", "Ann"}});
    ASSERT_TRUE(first["ok"].get<bool>());
    EXPECT_EQ(first["userName"], "Ann");
    // Both codes are split out of the locale "de-AT" that hello() sent; the check-in itself names
    // neither.
    EXPECT_EQ(first["countryCode"], "AT");
    EXPECT_EQ(first["languageCode"], "de");
    // Same order as the harness's TearDown: sessions go before the service they were opened on.
    sessions.clear();
    service.reset();
    open(); // a restarted service, the same storage
    Session& again = session();
    hello(again);
    JsonValue a = auth(again, secretOf('a'));
    EXPECT_TRUE(a["registered"].get<bool>());
    EXPECT_EQ(a["accountId"], first["accountId"]);
    JsonValue checkIn = call(again, {{"op", "check_in"}, {"name", "Someone else"}});
    EXPECT_EQ(checkIn["userName"], "Ann") << "an offered name only fills an empty one";
    // A different secret has to lead to an account of its own, otherwise the equal ids above would
    // prove nothing.
    EXPECT_NE(device(session(), secretOf('b'))["accountId"], first["accountId"]);
}

TEST_F(ServiceFixture, AnAccountActsOnlyOnItsOwnData) {
    Session& a = session();
    Session& b = session();
    std::int64_t idA = device(a, secretOf('a'))["accountId"].get<std::int64_t>();
    std::int64_t idB = device(b, secretOf('b'))["accountId"].get<std::int64_t>();
    ASSERT_TRUE(call(a, {{"op", "send_package"}, {"package", "A's profile"}})["ok"].get<bool>());
    ASSERT_TRUE(call(a, {{"op", "set_custom_data"}, {"data", "A's data"}})["ok"].get<bool>());
    ASSERT_TRUE(call(b, {{"op", "set_name"}, {"name", "B"}})["ok"].get<bool>());

    // B asks for both accounts and still gets an ordinary reply with an empty list: A's package is
    // withheld and B has sent none. The request by A below shows that the package was in fact
    // stored.
    JsonValue packages = call(b, {{"op", "get_packages"}, {"accountIds", {idA, idB}}});
    EXPECT_TRUE(packages["packages"].empty()) << Json::dump(packages);
    JsonValue own = call(a, {{"op", "get_packages"}, {"accountIds", {idA}}});
    ASSERT_EQ(own["packages"].size(), 1u);
    EXPECT_EQ(own["packages"][0]["package"], "A's profile");

    // Another player's record is returned with customData blanked rather than being left out, and
    // presence stays visible. A sees the same field filled in.
    JsonValue seenByB = call(b, {{"op", "get_player_data"}, {"accountIds", {idA}}});
    ASSERT_EQ(seenByB["players"].size(), 1u);
    EXPECT_EQ(seenByB["players"][0]["customData"], "");
    EXPECT_TRUE(seenByB["players"][0]["isPresent"].get<bool>());
    JsonValue seenByA = call(a, {{"op", "get_player_data"}, {"accountIds", {idA}}});
    EXPECT_EQ(seenByA["players"][0]["customData"], "A's data");
    EXPECT_EQ(call(a, {{"op", "get_custom_data"}})["data"], "A's data");
    // Checking out ends access to the account but not the handshake, which is why the next error
    // is "not checked in" and not "not authenticated".
    EXPECT_EQ(call(a, {{"op", "check_out"}})["ok"], true);
    EXPECT_EQ(error(call(a, {{"op", "get_custom_data"}})), Protocol::kErrNotCheckedIn);
}

TEST_F(ServiceFixture, TextsPastTheirLimitsAreRefused) {
    Session& s = session();
    device(s, secretOf('a'));
    struct Case {
        JsonValue request;
        const char* error;
    };
    // The ids are all 1, so it is the count, one above the limit, that gets the request refused.
    std::vector<std::int64_t> tooManyIds(Protocol::kMaxIdsPerRequest + 1, 1);
    // The oversized texts are one byte over their limit. The line break and the bytes \xff\xfe,
    // which cannot occur in UTF-8, are short enough but invalid in content, and a number in place
    // of a name is a malformed request. Too many ids count as malformed as well, not as too large.
    const Case cases[] = {
        {{{"op", "set_name"}, {"name", std::string(Protocol::kMaxNameBytes + 1, 'n')}}, Protocol::kErrTooLarge},
        {{{"op", "set_name"}, {"name", "two\nlines"}}, Protocol::kErrInvalid},
        {{{"op", "set_name"}, {"name", 5}}, Protocol::kErrBadRequest},
        {{{"op", "set_state"}, {"state", std::string(Protocol::kMaxStateBytes + 1, 's')}}, Protocol::kErrTooLarge},
        {{{"op", "set_custom_data"}, {"data", std::string(Protocol::kMaxPackageBytes + 1, 'd')}}, Protocol::kErrTooLarge},
        {{{"op", "send_package"}, {"package", std::string(Protocol::kMaxPackageBytes + 1, 'p')}}, Protocol::kErrTooLarge},
        {{{"op", "send_package"}, {"package", "\xff\xfe"}}, Protocol::kErrInvalid},
        {{{"op", "echo"}, {"message", std::string(Protocol::kMaxEchoBytes + 1, 'e')}}, Protocol::kErrTooLarge},
        {{{"op", "get_packages"}, {"accountIds", tooManyIds}}, Protocol::kErrBadRequest},
        {{{"op", "get_packages"}, {"accountIds", {"one"}}}, Protocol::kErrBadRequest},
        {{{"op", "no_such_thing"}}, Protocol::kErrUnknownOp},
    };
    // All cases share one checked-in session, so a refusal must not end it; the accepted package
    // afterwards depends on that. The dump is cut to 80 characters to keep the oversized texts out
    // of failure messages.
    for (const auto& c : cases) EXPECT_EQ(error(call(s, c.request)), c.error) << Json::dump(c.request).substr(0, 80);
    EXPECT_TRUE(call(s, {{"op", "send_package"}, {"package", std::string(Protocol::kMaxPackageBytes, 'p')}})["ok"].get<bool>())
        << "exactly the limit is fine";
}

TEST_F(ServiceFixture, LinesThatAreNoRequestsGetAnErrorReply) {
    Session& s = session();
    struct Case {
        std::string line;
        const char* error;
    };
    // In turn: no JSON, JSON that is not an object, a missing id, a missing op and a negative id.
    // These go through handleLine because handle() takes a request that is already parsed.
    const Case cases[] = {
        {"not json", Protocol::kErrBadRequest},
        {"[1]", Protocol::kErrBadRequest},
        {"{\"op\":\"hello\"}", Protocol::kErrBadRequest},
        {"{\"id\":1}", Protocol::kErrBadRequest},
        {"{\"id\":-1,\"op\":\"hello\"}", Protocol::kErrBadRequest},
    };
    for (const auto& c : cases) {
        auto reply = Json::parse(service->handleLine(s, c.line).at(0));
        ASSERT_TRUE(reply);
        EXPECT_EQ(error(*reply), c.error) << c.line;
        // A malformed line costs the client only an error reply; the connection stays open.
        EXPECT_FALSE(s.closeRequested);
    }
    // One byte over the line limit. Unlike the cases above, this also asks for the connection to
    // be closed.
    std::string huge(Protocol::kMaxLineBytes + 1, ' ');
    auto reply = Json::parse(service->handleLine(s, huge).at(0));
    EXPECT_EQ(error(*reply), Protocol::kErrTooLarge);
    EXPECT_TRUE(s.closeRequested);
}

TEST_F(ServiceFixture, AnIdentityLinksOnlyWithATokenSignedForIt) {
    Session& a = session();
    device(a, secretOf('a'));
    struct Case {
        std::string token;
        const char* error;
    };
    // In turn: no token, a token for another id, one for another network, one signed with another
    // secret, and one that expired a second ago. They share one error, so the reply does not say
    // which check failed.
    const Case refused[] = {
        {"", Protocol::kErrIdentityNotVerified},
        {token("fb-other"), Protocol::kErrIdentityNotVerified},
        {token("fb-1", 3), Protocol::kErrIdentityNotVerified},
        {IdentityToken::make("not-the-providers-secret", 1, "fb-1", kNow + 60), Protocol::kErrIdentityNotVerified},
        {IdentityToken::make(kFacebookSecret, 1, "fb-1", kNow - 1), Protocol::kErrIdentityNotVerified},
    };
    // Both force flags are set to show that they settle conflicts between accounts and never stand
    // in for a valid token.
    for (const auto& c : refused)
        EXPECT_EQ(error(call(a, {{"op", "add_network"}, {"networkType", 1}, {"networkId", "fb-1"}, {"token", c.token},
                                 {"forceAdd", true}, {"forceReplace", true}})),
                  c.error);
    EXPECT_TRUE(call(a, {{"op", "get_networks"}})["networks"].empty());
    // A network without a configured provider cannot be verified at all.
    EXPECT_EQ(error(call(a, {{"op", "add_network"}, {"networkType", 2}, {"networkId", "gc-1"}, {"token", token("gc-1", 2)}})),
              Protocol::kErrIdentityNotVerified);

    // The force flags are left out here, so they are optional, and with a valid token the link
    // goes through.
    JsonValue linked = call(a, {{"op", "add_network"}, {"networkType", 1}, {"networkId", "fb-1"}, {"token", token("fb-1")}});
    ASSERT_TRUE(linked["ok"].get<bool>()) << Json::dump(linked);
    ASSERT_EQ(linked["networks"].size(), 1u);
    EXPECT_EQ(linked["networks"][0]["id"], "fb-1");
}

TEST_F(ServiceFixture, ConflictsDuplicatesAndTheForcedTakeover) {
    Session& a = session();
    Session& b = session();
    std::int64_t idA = device(a, secretOf('a'))["accountId"].get<std::int64_t>();
    device(b, secretOf('b'));
    // Signs a valid token for whatever id is asked, so the outcome depends only on who holds the
    // identity and on the two flags.
    auto link = [&](Session& s, const std::string& id, bool forceAdd, bool forceReplace) {
        return call(s, {{"op", "add_network"}, {"networkType", 1}, {"networkId", id}, {"token", token(id)},
                        {"forceAdd", forceAdd}, {"forceReplace", forceReplace}});
    };
    ASSERT_TRUE(link(a, "fb-1", false, false)["ok"].get<bool>());
    EXPECT_TRUE(link(a, "fb-1", false, false)["ok"].get<bool>()) << "linking what one holds is fine";

    // The reply names the account that holds the identity, so the client can show whose it is
    // before forcing anything.
    JsonValue conflict = link(b, "fb-1", false, false);
    EXPECT_EQ(error(conflict), Protocol::kErrConflict);
    EXPECT_EQ(conflict["player"]["accountId"], idA);
    EXPECT_TRUE(conflict["player"]["networks"].empty()) << "the other account's identities are not shown";

    // fb-2 is free, but A already has an identity of type 1 and an account keeps one per type.
    // With forceAdd the new one takes the place of fb-1, so the list still has one entry.
    EXPECT_EQ(error(link(a, "fb-2", false, false)), Protocol::kErrDuplicate);
    JsonValue replaced = link(a, "fb-2", true, false);
    ASSERT_TRUE(replaced["ok"].get<bool>());
    ASSERT_EQ(replaced["networks"].size(), 1u);
    EXPECT_EQ(replaced["networks"][0]["id"], "fb-2");

    while (!a.outbox.empty()) a.outbox.pop_front();
    while (!b.outbox.empty()) b.outbox.pop_front();
    // Both outboxes were emptied just above, so whatever they hold afterwards comes from this
    // takeover.
    JsonValue taken = link(b, "fb-2", true, true);
    ASSERT_TRUE(taken["ok"].get<bool>());
    EXPECT_TRUE(call(a, {{"op", "get_networks"}})["networks"].empty());
    // The account that lost the identity is told by the service itself, live, once.
    ASSERT_EQ(a.outbox.size(), 1u);
    JsonValue notice = Json::parse(a.outbox.front()).value_or(JsonValue());
    EXPECT_EQ(notice["push"], "message");
    EXPECT_EQ(notice["message"]["accountId"], 0);
    EXPECT_EQ(notice["message"]["title"], "Internal");
    EXPECT_EQ(notice["message"]["body"], "LoginFromAnotherDevice");
    EXPECT_EQ(notice["message"]["isDurable"], false);
    EXPECT_TRUE(b.outbox.empty()) << "the taker is not told";
    EXPECT_TRUE(call(a, {{"op", "get_messages"}})["messages"].empty()) << "nothing is stored";
    // Removal goes by the present holder: A no longer has fb-2 and gets "not found", while B can
    // remove it.
    EXPECT_EQ(error(call(a, {{"op", "remove_network"}, {"networkType", 1}, {"networkId", "fb-2"}})), Protocol::kErrNotFound);
    EXPECT_TRUE(call(b, {{"op", "remove_network"}, {"networkType", 1}, {"networkId", "fb-2"}})["ok"].get<bool>());
}

TEST_F(ServiceFixture, CheckingInWithAnIdentityMovesTheDeviceAndTheOldHolderLosesTheAccount) {
    Session& a = session();
    std::int64_t idA = device(a, secretOf('a'))["accountId"].get<std::int64_t>();
    ASSERT_TRUE(call(a, {{"op", "add_network"}, {"networkType", 1}, {"networkId", "fb-1"}, {"token", token("fb-1")}})["ok"]);

    Session& b = session();
    // device() has already registered B's device when the check-in is refused, so the session
    // stays usable and the next request only has to repeat check_in with a token.
    EXPECT_EQ(error(device(b, secretOf('b'), {{"networkType", 1}, {"networkId", "fb-1"}})), Protocol::kErrIdentityNotVerified)
        << "a bare id does not take anything over";
    JsonValue moved = call(b, {{"op", "check_in"}, {"networkType", 1}, {"networkId", "fb-1"}, {"token", token("fb-1")}});
    ASSERT_TRUE(moved["ok"].get<bool>()) << Json::dump(moved);
    EXPECT_EQ(moved["accountId"], idA);

    // The old holder is pushed the id of the device that took over, and its session is checked out
    // at once, as the refused set_name shows.
    ASSERT_EQ(a.outbox.size(), 1u);
    auto push = Json::parse(a.outbox.front());
    EXPECT_EQ((*push)["push"], "other_device");
    EXPECT_EQ((*push)["deviceId"], b.deviceId);
    JsonValue late = call(a, {{"op", "set_name"}, {"name", "mine?"}});
    EXPECT_EQ(error(late), Protocol::kErrNotCheckedIn);

    // A service of another process on the same storage takes the account: this one's session
    // notices with its next heartbeat.
    Service elsewhere(dbPath(), config, [this] { return now; });
    // Not one of the harness's sessions, because those belong to service. It is closed on
    // elsewhere at the end of the test, while both objects still exist.
    Session c;
    elsewhere.open(c);
    // Does what call() does, but against the other service, drawing ids from the same counter.
    auto callThere = [&](JsonValue r) {
        r["id"] = nextId++;
        return elsewhere.handle(c, r);
    };
    callThere({{"op", "hello"}, {"protocol", 1}, {"app", 13}, {"gameVersion", "1"}, {"nonce", "00112233445566778899aabbccddeeff"}});
    callThere({{"op", "auth"}, {"device", secretOf('c')},
               {"proof", Crypto::clientProof(kKey, kPassword, c.serverNonce, "00112233445566778899aabbccddeeff")}});
    callThere({{"op", "register"}});
    ASSERT_TRUE(callThere({{"op", "check_in"}, {"networkType", 1}, {"networkId", "fb-1"}, {"token", token("fb-1")}})["ok"]);
    // The two services share only the storage, so nothing can be pushed to B at the moment of the
    // takeover. B learns of it from the error to its ping, which carries the new device's id.
    EXPECT_TRUE(b.outbox.empty());
    JsonValue ping = call(b, {{"op", "ping"}});
    EXPECT_EQ(error(ping), Protocol::kErrOtherDevice);
    EXPECT_EQ(ping["deviceId"], c.deviceId);
    elsewhere.close(c);
}

TEST_F(ServiceFixture, ABannedAccountIsRefusedAtCheckInAndOnEveryRequest) {
    Session& a = session();
    std::int64_t id = device(a, secretOf('a'))["accountId"].get<std::int64_t>();
    // Written straight to the store while A is checked in; the very next request is refused, so
    // the ban does not wait for a new check-in.
    service->store().setBan(id, {"CHEAT", "speed hack", "none"}, kNow);
    JsonValue refused = call(a, {{"op", "set_name"}, {"name", "x"}});
    EXPECT_EQ(error(refused), Protocol::kErrBanned);
    EXPECT_EQ(refused["reasonName"], "CHEAT");
    EXPECT_EQ(refused["reasonText"], "speed hack");
    EXPECT_EQ(refused["reasonOther"], "none");
    EXPECT_EQ(refused["accountId"], id);
    // Hello and auth still succeed for a banned device, as device() expects; the refusal comes
    // with the check-in.
    EXPECT_EQ(error(device(session(), secretOf('a'))), Protocol::kErrBanned);
    EXPECT_TRUE(service->store().clearBan(id));
    EXPECT_TRUE(device(session(), secretOf('a'))["ok"].get<bool>());
}

TEST_F(ServiceFixture, MaintenanceAndTheOldestVersionAreReadFromStorage) {
    Session& running = session();
    device(running, secretOf('a'));
    // Takes effect without a restart, for new connections and for those already checked in. The
    // {0} must reach the client as it stands, with the end time in a field of its own.
    service->store().setMaintenance({true, "Back at {0}", kNow + 3600});
    JsonValue h = hello(session());
    EXPECT_EQ(error(h), Protocol::kErrMaintenance);
    EXPECT_EQ(h["maintenanceMessage"], "Back at {0}");
    EXPECT_EQ(h["endTime"], kNow + 3600);
    EXPECT_EQ(h["actualTime"], kNow);
    EXPECT_EQ(error(call(running, {{"op", "ping"}})), Protocol::kErrMaintenance) << "connected clients learn it too";
    // The setting lives in storage and would outlast the reopening below, where it would hide the
    // version check.
    service->store().setMaintenance({false, "", 0});

    // config is handed over when the service is constructed, so this needs a reopening, while the
    // stored value set further down counts from the next hello. The minimum itself is accepted:
    // 0.1.9 is refused and 0.2.0 passes.
    config.minGameVersion = "0.2.0";
    sessions.clear();
    service.reset();
    open();
    JsonValue old = hello(session(), "0.1.9");
    EXPECT_EQ(error(old), Protocol::kErrVersionTooOld);
    EXPECT_EQ(old["requiredVersion"], "0.2.0");
    EXPECT_TRUE(hello(session(), "0.2.0")["ok"].get<bool>());
    service->store().setServiceValue("minGameVersion", "1.0");
    EXPECT_EQ(hello(session(), "0.2.0")["requiredVersion"], "1.0") << "the operator's setting wins";
}

TEST_F(ServiceFixture, PresenceFollowsTheCheckedInSessions) {
    Session& a = session();
    std::int64_t idA = device(a, secretOf('a'))["accountId"].get<std::int64_t>();
    Session& b = session();
    device(b, secretOf('b'));
    // Asks through B on every call, since A's session is closed halfway through the test.
    auto present = [&] { return call(b, {{"op", "get_player_data"}, {"accountIds", {idA}}})["players"][0]["isPresent"]; };
    EXPECT_EQ(present(), true);
    // Closing the connection is enough to end presence; no check_out is sent.
    service->close(a);
    EXPECT_EQ(present(), false);
}

TEST_F(ServiceFixture, ProfanityIsCensoredForKnownLanguagesOnly) {
    // Stops after auth: the profanity check needs neither an account nor a check-in.
    Session& s = session();
    hello(s);
    auth(s, secretOf('a'));
    JsonValue censored = call(s, {{"op", "profanity_check"}, {"text", "Oh SHIT, a bastard!"}, {"language", "en-GB"}});
    // Matching ignores case, and "en-GB" is served by the English list. Each letter becomes one
    // asterisk, four for the first word and seven for the second, with spaces and punctuation
    // kept.
    EXPECT_EQ(censored["result"], 2);
    EXPECT_EQ(censored["censored"], "Oh ****, a *******!");
    EXPECT_EQ(call(s, {{"op", "profanity_check"}, {"text", "Shitake mushrooms"}, {"language", "en"}})["result"], 1)
        << "whole words only";
    JsonValue unknown = call(s, {{"op", "profanity_check"}, {"text", "shit"}, {"language", "fr"}});
    // An unknown language has its own result, distinct from 1 for clean text, and the text comes
    // back unchanged.
    EXPECT_EQ(unknown["result"], 3);
    EXPECT_EQ(unknown["censored"], "shit");
}

TEST_F(ServiceFixture, StorageOfANewerLayoutIsRefused) {
    // The service lets go of the file before it is altered, and the inner scope closes db before
    // the service tries to open it.
    service.reset();
    {
        Database db(dbPath());
        db.exec("PRAGMA user_version=99");
    }
    // The constructor throws before the pointer is assigned, so service stays empty and TearDown
    // has nothing to destroy.
    EXPECT_THROW(open(), DatabaseError);
}

} // namespace
} // namespace hm::server

/*
 * Brings the client into each critical error and checks what the connection service makes of it.
 * Causes come from outside the client: admin commands write to the database file that the embedded
 * service uses, a second device checks in through a server process, or the server has another
 * cipher configuration. A test waits until the sdk reports the error, then steps one more frame so
 * that the connection service can act on it before its flags, texts and callbacks are checked.
 * Where a server process takes part, the waits run in real time.
 */
#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/text/Strings.h"
#include "game/backend/AddNetworkAsk.h"
#include "game/backend/SocialSDKLinks.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace hm::test::backend {
namespace {

using game::EConnectionState;
using game::EErrorType;

// The command that issues identity tokens and the service that checks them both read this value
// from the config, under network "1"; they must agree or no token would be accepted.
constexpr const char* kFacebookSecret = "fb-provider-secret-0123456789";

// The operator's states of the service (maintenance, oldest version, bans) and a takeover by
// another device, as the embedded service and the loopback server report them, turned by the
// connection service into what the game shows.
class BackendCriticalErrors : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // Text ids come back unchanged except the one with a placeholder, so a test can see the
        // {0} being filled in.
        game::SocialSDKLinks::localizedText = [](const std::string& id) {
            return id == "MAINTENANCE_PLANNED" ? std::string("Planned until {0}") : id;
        };
        // Plain digits keep the expected text independent of time zone and locale.
        game::SocialSDKLinks::dateTimeText = [](std::int64_t t) { return std::to_string(t); };
    }

    // The admin commands, the server process and the embedded service meet in this one file, which
    // is how a change made by one reaches the others.
    std::string embeddedDb() const { return (dataDir / "backend.sqlite").string(); }

    // The options come before the word admin and the command after it. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void admin(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--db", embeddedDb(), "admin"};
        all.insert(all.end(), args.begin(), args.end());
        CommandResult r = runServerCommand(all);
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }

    void connectEmbedded() {
        makeClient();
        connection->Connect(13, "embedded", 1);
    }

    // The takeover flow: this client links a verified identity, then another device checks in
    // with it through a server on `port` sharing the same storage.
    void anotherDeviceTakesOver(std::uint16_t port, bool tcp) {
        // Written before a service starts. Over TCP the server is given this same file.
        std::string config = writeServiceConfig("backend-config.json", {{"cipherKey", ""}, {"cipherPassword", ""},
                                                                        {"identitySecrets", {{"1", kFacebookSecret}}}});
        CommandResult token = runServerCommand({"--config", config, "admin", "identity-token", "--network", "1", "--id", "fb-77"});
        ASSERT_EQ(token.exitCode, 0) << token.output;
        // Trimmed so that no line end from the command's output becomes part of the token.
        std::string tokenText = Strings::trim(token.output);

        ServerProcess server;
        if (tcp) {
            // Over TCP the server must be up before this client connects; in the embedded case it
            // is needed only for the other device and starts after the link.
            ASSERT_TRUE(server.start(embeddedDb(), port, config));
        }
        makeClient();
        if (tcp) connection->Connect(13, "127.0.0.1", port);
        else connection->Connect(13, "embedded", 1);
        ASSERT_TRUE(stepUntilReal([&] { return sdk->IsCheckedIn(); }, 20.0f));
        int account = sdk->AccountID();

        // The token goes to the sdk beforehand, because the request below carries only the network
        // and the id.
        sdk->SetNetworkAccessToken(game::ENetworkType::Facebook, tokenText);
        auto link = game::SocialSDK::RunAsk<game::AddNetworkAsk>(
            [](game::AddNetworkAsk& a) {
                a.NetworkType = game::ENetworkType::Facebook;
                a.NetworkID = "fb-77";
            },
            {});
        ASSERT_TRUE(stepUntilReal([&] { return link->IsFinished(); }, 20.0f));
        ASSERT_TRUE(link->Result_Succeded());

        if (!tcp) {
            // By now the link is stored in the shared database, so the new server process knows
            // the identity when the other device presents it.
            ASSERT_TRUE(server.start(embeddedDb(), port, config));
        }
        LineClient other;
        ASSERT_TRUE(other.connect(port));
        // The same token is used here as for the link, so the other device proves the same
        // identity and lands on the same account.
        auto reply = other.checkInAsNewDevice({{"networkType", 1}, {"networkId", "fb-77"}, {"token", tokenText}});
        ASSERT_TRUE(reply && reply->value("ok", false)) << (reply ? Json::dump(*reply) : "no reply");
        EXPECT_EQ(reply->value("accountId", 0), account) << "the identity's owner account";

        int takeovers = 0;
        connection->LoginFromAnotherDevice = [&] { ++takeovers; };
        // Over TCP the service tells this client at once; the embedded one learns it with its next
        // heartbeat, since the other device went through another process.
        ASSERT_TRUE(stepUntilReal([&] { return sdk->HasCriticalError(); }, 20.0f));
        stepFrames(1);
        EXPECT_EQ(sdk->CurrentCriticalError(), EErrorType::CheckinFromAnotherDevice);
        EXPECT_EQ(sdk->ConnectionState(), EConnectionState::Disconnected);
        EXPECT_EQ(takeovers, 1);
        EXPECT_TRUE(connection->SuspendErrorMessage);
    }
};

TEST_F(BackendCriticalErrors, EmbeddedMaintenanceBecomesThePlannedMaintenanceText) {
    connectEmbedded();
    // The client must be checked in first, so that the maintenance interrupts a running session
    // instead of refusing a new one.
    ASSERT_TRUE(stepUntil([&] { return sdk->IsCheckedIn(); }, 5.0f));
    admin({"maintenance", "on", "--end", "1700000000"});
    // The next heartbeat meets the maintenance.
    ASSERT_TRUE(stepUntil([&] { return sdk->HasCriticalError(); }, 10.0f));
    stepFrames(1);
    EXPECT_EQ(sdk->CurrentCriticalError(), EErrorType::Maintenance);
    EXPECT_EQ(sdk->ConnectionState(), EConnectionState::Disconnected);
    EXPECT_TRUE(connection->ErrorIsMaitananceMessage);
    // The end time passes through both hooks: 1700000000 becomes its digits, which replace {0} in
    // "Planned until {0}".
    EXPECT_EQ(connection->ServerErrorMessage, "Planned until 1700000000");
    EXPECT_TRUE(log->containsError("Maintannce mode!:  "));

    // What the back-end manager's reconnect does once the maintenance is over.
    admin({"maintenance", "off"});
    // The error is cleared before the restart, as the manager does it, and the same client then
    // checks in again.
    sdk->ResetCriticalErrorState();
    sdk->QuorStart(true);
    EXPECT_TRUE(stepUntil([&] { return sdk->IsCheckedIn(); }, 5.0f));
}

TEST_F(BackendCriticalErrors, EmbeddedServiceTurnsAnOldVersionAway) {
    // Set before the client exists, so that its very first check-in is turned away.
    admin({"min-version", "9.0.0"});
    int raised = 0;
    connectEmbedded();
    // Connecting creates the connection object, so the handler can only be set afterwards; no
    // frame has been stepped yet, so the refusal cannot be missed.
    connection->IncorrectGameVersion = [&] { ++raised; };
    ASSERT_TRUE(stepUntil([&] { return sdk->HasCriticalError(); }, 5.0f));
    stepFrames(1);
    EXPECT_EQ(sdk->CurrentCriticalError(), EErrorType::VersionTooOld);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(log->containsError("Version too old. Required version: 9.0.0"));
    EXPECT_FALSE(sawState(EConnectionState::CheckedIn));
}

TEST_F(BackendCriticalErrors, EmbeddedServiceRefusesABannedAccount) {
    connectEmbedded();
    ASSERT_TRUE(stepUntil([&] { return sdk->IsCheckedIn(); }, 5.0f));
    int account = sdk->AccountID();
    // The client goes away before the ban, so the ban is met at a new check-in. The device keeps
    // its account across clients, which is why the banned id applies to the second one.
    destroyClient();
    admin({"ban", std::to_string(account), "--reason-name", "CHEAT", "--reason-text", "speed hack", "--reason-other", "none"});

    connectEmbedded();
    ASSERT_TRUE(stepUntil([&] { return sdk->HasCriticalError(); }, 5.0f));
    stepFrames(1);
    EXPECT_EQ(sdk->CurrentCriticalError(), EErrorType::PlayerBanned);
    EXPECT_TRUE(connection->QuorPlayerIsBanned);
    // The three reasons are joined by spaces into one text.
    EXPECT_EQ(connection->QuorPlayerBannedReport,
              "Player " + std::to_string(account) + " Banned! (Reason: CHEAT speed hack none) ");
    // The first session did check in, so this holds only because the recorded states start over
    // with the new client.
    EXPECT_FALSE(sawState(EConnectionState::CheckedIn));
}

TEST_F(BackendCriticalErrors, EmbeddedAccountTakenOverByAnotherDevice) {
    // The client itself uses the embedded service; the port is only for the other device.
    anotherDeviceTakesOver(freeLoopbackPort(), false);
}

TEST_F(BackendCriticalErrors, LoopbackAccountTakenOverByAnotherDevice) {
    anotherDeviceTakesOver(freeLoopbackPort(), true);
}

TEST_F(BackendCriticalErrors, AClientWithAnotherCipherConfigurationIsRefused) {
    std::uint16_t port = freeLoopbackPort();
    // Only the server gets this key, and the client keeps its own configuration, so the two
    // disagree from the first exchange.
    std::string config = writeServiceConfig("server.json", {{"cipherKey", "OtherKey12345678"}});
    ServerProcess server;
    ASSERT_TRUE(server.start((dataDir / "server.sqlite").string(), port, config));
    makeClient();
    connection->Connect(13, "127.0.0.1", port);
    ASSERT_TRUE(stepUntilReal([&] { return sdk->HasCriticalError(); }, 20.0f));
    stepFrames(1);
    // A cipher mismatch has no error type of its own in the result; the log line tells the reason.
    EXPECT_EQ(sdk->CurrentCriticalError(), EErrorType::Unexpected);
    EXPECT_TRUE(log->containsError("bad_credentials"));
    EXPECT_FALSE(sawState(EConnectionState::Connected));
}

TEST_F(BackendCriticalErrors, ABareNetworkIdNeitherLinksNorTakesAnAccountOver) {
    writeServiceConfig("backend-config.json", {{"identitySecrets", {{"1", kFacebookSecret}}}});
    connectEmbedded();
    ASSERT_TRUE(stepUntil([&] { return sdk->IsCheckedIn(); }, 5.0f));
    int account = sdk->AccountID();
    // An empty token, one in three dotted parts and a plain word must all be refused alike.
    for (const char* token : {"", "hmid1.bm90LXNpZ25lZA==.00", "made-up"}) {
        sdk->SetNetworkAccessToken(game::ENetworkType::Facebook, token);
        auto link = game::SocialSDK::RunAsk<game::AddNetworkAsk>(
            [](game::AddNetworkAsk& a) {
                a.NetworkType = game::ENetworkType::Facebook;
                a.NetworkID = "fb-someone-else";
                // Both force flags are set to show that they do not stand in for a valid token.
                a.ForceAdd = true;
                a.ForceReplace = true;
            },
            {});
        ASSERT_TRUE(stepUntil([&] { return link->IsFinished(); }, 5.0f));
        EXPECT_FALSE(link->Result_Succeded()) << "token \"" << token << "\"";
    }
    auto networks = sdk->GetNetworks();
    EXPECT_EQ(networks.Length(), 0);

    // Checking in with the bare id keeps this device on its own account.
    sdk->SetNetworkAccessToken(game::ENetworkType::Facebook, "");
    // Forgetting earlier events makes sure that the failure waited for belongs to this check-in.
    events.clear();
    sdk->CheckInWithNetwork(game::ENetworkType::Facebook, "fb-someone-else", "");
    ASSERT_TRUE(stepUntil([&] { return sawEvent(game::ESocialEvent::CheckInFailed); }, 5.0f));
    EXPECT_EQ(sdk->AccountID(), account);
    EXPECT_TRUE(sdk->IsCheckedIn()) << "a refused check-in leaves the current one standing";
}

} // namespace
} // namespace hm::test::backend

#include <gtest/gtest.h>

#include <algorithm>

#include "game/backend/GetPackagesAsk.h"
#include "game/backend/SendPackageStringAsk.h"
#include "game/backend/SetCustomDataAsStringAsk.h"
#include "game/backend/SetNameAsk.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace hm::test::backend {
namespace {

using game::EConnectionState;

// The client against `hollowmarch-server` on loopback, which the test starts, kills and restarts.
class LoopbackBackend : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        port = freeLoopbackPort();
        config = writeServiceConfig("server.json");
        db = (dataDir / "server.sqlite").string();
        ASSERT_TRUE(server.start(db, port, config));
    }
    void TearDown() override {
        // The client goes first, so that it doesn't take the kill for a lost connection and begin
        // reconnecting during the teardown.
        destroyClient();
        server.kill();
        BackendFixture::TearDown();
    }
    void connect() {
        makeClient();
        connection->Connect(13, "127.0.0.1", port);
        ASSERT_TRUE(stepUntilReal([&] { return sdk->IsCheckedIn(); }, 20.0f)) << "never checked in";
    }
    template <class T>
    void finish(const std::shared_ptr<T>& ask) {
        ASSERT_TRUE(stepUntilReal([&] { return ask->IsFinished(); }, 20.0f)) << ask->askName();
    }

    // The same port, config and database serve each restart: the client finds the server at the
    // address it connected to, and the server finds the account it had stored.
    std::uint16_t port = 0;
    std::string config;
    std::string db;
    ServerProcess server;
};

TEST_F(LoopbackBackend, TheSameFlowAsEmbedded) {
    connect();
    EXPECT_TRUE(sawState(EConnectionState::Registering));
    auto name = game::SocialSDK::RunAsk<game::SetNameAsk>([](game::SetNameAsk& a) { a.NewName = "Cy"; }, {});
    finish(name);
    EXPECT_TRUE(name->Result_Succeded());
    EXPECT_EQ(sdk->UserName(), "Cy");

    auto data = sdk->CreateAsk<game::SetCustomDataAsStringAsk>();
    data->setCustomData("blob");
    data->StartExecution();
    finish(data);
    EXPECT_EQ(sdk->GetCustomDataString(), "blob");

    auto send = sdk->CreateAsk<game::SendPackageStringAsk>();
    send->setPackageContents("profile-text");
    send->StartExecution();
    finish(send);
    ASSERT_TRUE(send->Result_Succeded());

    // Two ids take the list entry point; only the own package comes back.
    auto get = sdk->CreateAsk<game::GetPackagesAsk>();
    get->AccountIDs() = {sdk->AccountID(), sdk->AccountID() + 1000};
    get->StartExecution();
    finish(get);
    ASSERT_TRUE(get->Result_Succeded());
    ASSERT_EQ(get->Result_Packages()->Length(), 1);
    EXPECT_EQ(get->Result_Packages()->GetArrayElementCopy(0).Package(), "profile-text");
}

TEST_F(LoopbackBackend, AKilledServerSendsTheClientThroughItsReconnectStatesUntilItReturns) {
    connect();
    int account = sdk->AccountID();
    // Drops the states of the first check-in. Registering is among them, so without this the later
    // check that the device did not register again would fail.
    states.clear();
    server.kill();
    ASSERT_TRUE(stepUntilReal([&] { return sawState(EConnectionState::WaitingForReconnect); }, 20.0f))
        << "quick reconnects are used up first";
    EXPECT_TRUE(sawState(EConnectionState::WaitingForQuickReconnect));
    EXPECT_TRUE(sawState(EConnectionState::QuickReconnecting));
    EXPECT_FALSE(game::SocialSDK::IsTimeActual());
    EXPECT_TRUE(sawEvent(game::ESocialEvent::PerformingSilentReconnect));

    ASSERT_TRUE(server.start(db, port, config));
    ASSERT_TRUE(stepUntilReal([&] { return sdk->IsCheckedIn(); }, 30.0f)) << "reconnects when the server is back";
    EXPECT_TRUE(sawState(EConnectionState::Reconnecting));
    EXPECT_EQ(sdk->AccountID(), account);
    EXPECT_FALSE(sawState(EConnectionState::Registering)) << "the same device comes back to the same account";
    // The order a real connection goes through.
    auto at = [&](EConnectionState s) { return std::find(states.begin(), states.end(), s) - states.begin(); };
    // A state that was never entered gets the index states.size(), which is not below any other
    // index, so it can't pass as the earlier one of a pair.
    EXPECT_LT(at(EConnectionState::WaitingForQuickReconnect), at(EConnectionState::QuickReconnecting));
    EXPECT_LT(at(EConnectionState::QuickReconnecting), at(EConnectionState::WaitingForReconnect));
    EXPECT_LT(at(EConnectionState::WaitingForReconnect), at(EConnectionState::Reconnecting));
    EXPECT_LT(at(EConnectionState::Reconnecting), at(EConnectionState::CheckedIn));
}

TEST_F(LoopbackBackend, ANeverReturningServerEndsInWaitingForAManualReconnect) {
    connect();
    server.kill();
    // Game time, not real time: on a loaded machine each refused attempt may only end by its 10 s
    // connection timeout, so three quick and five slow attempts with their back-offs can take two
    // minutes of game time before the client gives up.
    ASSERT_TRUE(stepUntil([&] { return sdk->ConnectionState() == EConnectionState::WaitingForManualReconnect; }, 600.0f));
    EXPECT_EQ(connection->ServerErrorMessage, "MAINTENANCE_SERVER");
    ASSERT_TRUE(server.start(db, port, config));
    // The client has stopped retrying by now, so the test doesn't rely on the restarted server
    // alone to bring it back; this call stands for the player's own request.
    sdk->ManuallyReconnect();
    EXPECT_TRUE(stepUntilReal([&] { return sdk->IsCheckedIn(); }, 20.0f));
}

} // namespace
} // namespace hm::test::backend

/*
 * Runs the login service against the embedded service and follows an identity from its access
 * token to a linked account. LoginWithFacebook fetches the token through AccessTokenFor, the
 * service verifies it, and the outcome shows in the client's network list or in one of three
 * actions that the fixture counts. The tokens come from the server's own admin command, which
 * reads the same configuration file as the service. A derived fixture first brings two accounts
 * into conflict over one identity, and the tests on it resolve that in different ways. The last
 * test talks to a fake server, because it needs a message the client must refuse.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/app/PlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/text/Strings.h"
#include "game/backend/DefaultLoginService.h"
#include "game/backend/DeviceCredentials.h"
#include "game/backend/SCMessage.h"
#include "game/backend/SCNetworkData.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/core/GameData.h"
#include "platform/dialog/NativeDialog.h"
#include "platform/social/SocialNetworkSDK.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace hm::test::backend {
namespace {

using game::EConnectionState;
using game::LoginType;

// Goes into the configuration file, from which the admin command signs tokens and the service
// checks them, so both sides agree.
constexpr const char* kFacebookSecret = "fb-provider-secret-0123456789";

// The login service against the embedded service, which checks every identity's access token.
class LoginService : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        platform::SocialNetworkSDK::resetForTests();
        // The key 1 is the network number that tokenFor() passes to the admin command; the two
        // have to stay the same.
        config = writeServiceConfig("backend-config.json", {{"identitySecrets", {{"1", kFacebookSecret}}}});
    }
    void TearDown() override {
        // Released before the base fixture takes down the client to which the service is attached.
        login.reset();
        platform::SocialNetworkSDK::resetForTests();
        BackendFixture::TearDown();
    }

    std::string tokenFor(const std::string& id) {
        CommandResult r = runServerCommand({"--config", config, "admin", "identity-token", "--network", "1", "--id", id});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        // The command ends its output with a line break, which would otherwise become part of the
        // token and spoil it.
        return Strings::trim(r.output);
    }

    // A client with the login service, counting the three caller actions.
    void startClient(bool waitForCheckIn = true) {
        // The login service, its token source and the actions are in place before Connect, so
        // nothing that happens while connecting can be missed. Passing false returns with the
        // connection still under way.
        makeClient();
        login = sdk->AttachService<game::DefaultLoginService>();
        // An id without an entry gives an empty text, which means no token. Asking count() first
        // keeps the lookup from adding entries to the map.
        login->AccessTokenFor = [this](const std::string& id) { return tokens.count(id) ? tokens[id] : std::string(); };
        rearm();
        connection->Connect(13, "embedded", 1);
        if (waitForCheckIn) {
            ASSERT_TRUE(stepUntil([&] { return sdk->IsCheckedIn(); }, 5.0f)) << "never checked in";
        }
    }
    // An action is dropped once it has fired, so a test that expects another one has to assign it
    // again.
    void rearm() {
        login->ConflictOccured = [this] { ++conflicts; };
        login->LoginErrorOccured = [this] { ++errors; };
        login->LoginSuccessfull = [this] { ++successes; };
    }
    // This install forgets its device, so that the next client registers a new account.
    void becomeAnotherDevice() {
        login.reset();
        destroyClient();
        cleanLibraryForTests();
        // The stored secret is what ties this install to its account; without it the next client
        // makes a new one and registers again.
        PlayerPrefs::deleteKey(game::DeviceCredentials::kPrefsKey);
    }
    void cleanLibraryForTests() {
        if (game::internal::NativeLibrary::isLoaded()) QUOR_NATIVE(CleanUp)();
    }

    bool hasFacebook(const std::string& id) {
        auto networks = sdk->GetNetworks();
        bool found = false;
        for (int i = 0; i < networks.Length(); ++i) {
            auto n = networks.GetArrayElementCopy(i);
            // Type and id must belong to the same entry, so another network with an equal id does
            // not count.
            found = found || (n.NetworkType() == game::ENetworkType::Facebook && n.NetworkId() == id);
        }
        return found;
    }
    // The condition is never met, so this steps for the full half second. It is for tests that
    // expect nothing to happen and so have no event to wait for.
    void settle() { stepUntil([] { return false; }, 0.5f); }

    std::string config;
    std::map<std::string, std::string> tokens;
    std::shared_ptr<game::DefaultLoginService> login;
    // The counts run on across clients of one test; neither startClient() nor rearm() resets them.
    int conflicts = 0, errors = 0, successes = 0;
};

TEST_F(LoginService, AnInitialLinkWithAVerifiedTokenFiresNothingAndLinks) {
    tokens["fb-1"] = tokenFor("fb-1");
    startClient();
    login->LoginWithFacebook(LoginType::Initial, "fb-1");
    settle();
    EXPECT_TRUE(hasFacebook("fb-1"));
    // A successful initial link is silent, so the network list is the only place to see it. None
    // of the counts can be negative, so a sum of 0 means that no action fired.
    EXPECT_EQ(conflicts + errors + successes, 0);
}

TEST_F(LoginService, ABareIdWithoutATokenIsReportedAsAnErrorAndLinksNothing) {
    startClient();
    login->LoginWithFacebook(LoginType::Initial, "fb-someone");
    settle();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(conflicts, 0);
    EXPECT_FALSE(hasFacebook("fb-someone"));
}

TEST_F(LoginService, AnAccountThatHasFacebookAlreadyConflictsAtOnceWhateverTheId) {
    tokens["fb-1"] = tokenFor("fb-1");
    startClient();
    login->LoginWithFacebook(LoginType::Initial, "fb-1");
    settle();
    ASSERT_TRUE(hasFacebook("fb-1"));
    for (const char* id : {"fb-1", "fb-2"}) {
        conflicts = 0;
        // The first round used up the conflict action, so the second id would count nothing
        // without this.
        rearm();
        login->LoginWithFacebook(LoginType::Initial, id);
        // Read without stepping the engine. No token is stored for fb-2, yet it gives a conflict
        // and not an error, so the existing link is checked before the token.
        EXPECT_EQ(conflicts, 1) << id << ": without waiting for any reply";
    }
    // Fired once: without a new assignment a second conflict calls nothing.
    login->LoginWithFacebook(LoginType::Initial, "fb-1");
    EXPECT_EQ(conflicts, 1);
}

TEST_F(LoginService, ALoginAskedForWhileConnectingWaitsAndOnlyTheLastRuns) {
    tokens["fb-1"] = tokenFor("fb-1");
    tokens["fb-2"] = tokenFor("fb-2");
    startClient(false);
    login->LoginWithFacebook(LoginType::Initial, "fb-1");
    // Replaces the waiting login for fb-1. Both ids have a valid token, so a service that ran the
    // two in turn would link fb-1 and fail below.
    login->LoginWithFacebook(LoginType::Initial, "fb-2");
    ASSERT_TRUE(stepUntil([&] { return sdk->IsCheckedIn(); }, 5.0f));
    settle();
    EXPECT_FALSE(hasFacebook("fb-1"));
    EXPECT_TRUE(hasFacebook("fb-2"));
}

TEST_F(LoginService, EveryCheckInStoresTheAccountIdInTheProfile) {
    // Has to exist before the client checks in, because the account id is stored at that moment.
    GameObject::create("GameData")->addComponent<game::GameData>();
    startClient();
    EXPECT_GT(sdk->AccountID(), 0);
    EXPECT_EQ(game::GameData::Instance()->GetLastValidQUORAccountID(), sdk->AccountID());
}

class LoginServiceConflict : public LoginService {
protected:
    // Account A owns fb-77; this install then becomes device B with its own account, whose
    // initial link conflicts with A.
    void SetUp() override {
        LoginService::SetUp();
        tokens["fb-77"] = tokenFor("fb-77");
        startClient();
        // Noted before the install changes devices, because afterwards the client only knows
        // account B.
        accountA = sdk->AccountID();
        login->LoginWithFacebook(LoginType::Initial, "fb-77");
        settle();
        ASSERT_TRUE(hasFacebook("fb-77"));
        becomeAnotherDevice();
        startClient();
        accountB = sdk->AccountID();
        ASSERT_NE(accountA, accountB);
        login->LoginWithFacebook(LoginType::Initial, "fb-77");
        // The token of fb-77 is still in the map, so this second link is verified and fails only
        // because account A owns the identity.
        settle();
        ASSERT_EQ(conflicts, 1);
        // The service keeps the owner's id from the conflict for the step that follows. A fatal
        // failure in SetUp keeps the test body from running, so the tests below can rely on this
        // state.
        ASSERT_EQ(login->lastConflictAccountIdForTests(), static_cast<std::uint32_t>(accountA));
    }
    int accountA = 0, accountB = 0;
};

TEST_F(LoginServiceConflict, ContinuingWithTheLocalProfileTakesTheIdentityAndForgetsTheOtherAccount) {
    login->LoginWithFacebook(LoginType::ContinueWithLocalProfile, "fb-77");
    settle();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(hasFacebook("fb-77"));
    // The identity moves while the player stays: account B keeps its id and gains fb-77.
    EXPECT_EQ(sdk->AccountID(), accountB);
    EXPECT_EQ(login->lastConflictAccountIdForTests(), 0u) << "cleared once the move notice was sent";
}

TEST_F(LoginServiceConflict, ContinuingWithTheRemoteProfileChecksInToTheOwnerOfTheIdentity) {
    login->LoginWithFacebook(LoginType::ContinueWithRemoteProfile, "fb-77");
    // Set as soon as the call returns, before any reply, and cleared again once the check-in has
    // ended.
    EXPECT_TRUE(login->isCheckinInProgressForTests());
    // Waits for either outcome, so a failed login ends the wait at once and shows up in the next
    // check.
    ASSERT_TRUE(stepUntil([&] { return successes + errors > 0; }, 5.0f));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(sdk->AccountID(), accountA);
    EXPECT_FALSE(login->isCheckinInProgressForTests());
}

TEST_F(LoginServiceConflict, ContinuingRemotelyWithoutTheTokenFailsAndKeepsTheAccount) {
    // The conflict was raised with a valid token; taking it away now shows that the owner's
    // account cannot be entered on the id alone.
    tokens.clear();
    login->LoginWithFacebook(LoginType::ContinueWithRemoteProfile, "fb-77");
    ASSERT_TRUE(stepUntil([&] { return successes + errors > 0; }, 5.0f));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(sdk->AccountID(), accountB);
}

// The whole road: the social network's login hands over its signed token, which the link uses.
TEST_F(LoginService, TheSocialNetworksTokenLinksItsOwnUserOnly) {
    platform::NativeDialog::setMode(platform::NativeDialog::Mode::Recorded);
    platform::NativeDialog::resetForTests();
    platform::SocialNetworkSDK::setAccount("fb-31", tokenFor("fb-31"));
    platform::SocialNetworkSDK::init(nullptr, nullptr);
    // Initialization completes only after its delay, so the engine is stepped slightly past it.
    stepSeconds(platform::SocialNetworkSDK::kInitDelay + 0.1f);
    startClient();
    // Replaces the map lookup from startClient() with the function a newly made service has by
    // default, which is the one under test here.
    login->AccessTokenFor = game::DefaultLoginService().AccessTokenFor; // the social network's
    ASSERT_TRUE(platform::SocialNetworkSDK::isInitialized());
    // The answer has to be recorded before the login opens its dialog, which is why the login is
    // complete on return.
    platform::NativeDialog::recordAnswer(0);
    platform::SocialNetworkSDK::logInWithReadPermissions({"public_profile"}, nullptr);
    ASSERT_TRUE(platform::SocialNetworkSDK::isLoggedIn());

    login->LoginWithFacebook(LoginType::Initial, "fb-32"); // not the logged-in user: no token
    settle();
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(hasFacebook("fb-32"));
    login->LoginWithFacebook(LoginType::Initial, "fb-31");
    settle();
    EXPECT_TRUE(hasFacebook("fb-31"));
    EXPECT_EQ(conflicts + successes, 0);
    // The dialog's mode and records are static, so they are put back for the tests that follow.
    platform::NativeDialog::resetForTests();
    platform::NativeDialog::setMode(platform::NativeDialog::Mode::Automatic);
}

TEST_F(LoginService, RestartDoesNothingWithoutACriticalError) {
    startClient();
    int ran = 0;
    // Without a critical error the callable is dropped, not kept for later, so the check-out below
    // does not run it either.
    login->Restart([&] { ++ran; });
    sdk->CheckOut();
    settle();
    EXPECT_EQ(ran, 0);
}

TEST_F(LoginService, AnAutomaticCheckInFiresNoAction) {
    startClient();
    settle();
    // The check-in on connecting was not asked for by a caller, so it must not be reported as a
    // successful login.
    EXPECT_EQ(conflicts + errors + successes, 0);
    EXPECT_FALSE(login->isCheckinInProgressForTests());
}

// A takeover notice only checks this device out when the service itself sent it.
TEST_F(LoginService, ATakeoverNoticeFromAnotherPlayerIsIgnored) {
    FakeServer fake([](const JsonValue& request) -> std::vector<std::string> {
        // Only the usual requests get an answer; for others the empty list sends nothing back.
        if (auto r = FakeServer::standardReply(request)) return {*r};
        return {};
    });
    makeClient();
    int takeovers = 0;
    connection->LoginFromAnotherDevice = [&] { ++takeovers; };
    connection->Connect(13, "127.0.0.1", fake.port());
    // The fake server answers over a local socket, so the wait runs on real time.
    ASSERT_TRUE(stepUntilReal([&] { return sdk->IsCheckedIn(); }, 20.0f));
    // The notice has the title and body of a takeover but carries 42 as its account id, so it
    // comes from a player and not from the service.
    fake.sendRaw(
        "{\"push\":\"message\",\"message\":{\"id\":\"m1\",\"accountId\":42,\"title\":\"Internal\","
        "\"body\":\"LoginFromAnotherDevice\",\"isDurable\":false}}\n");
    stepUntilReal([] { return false; }, 0.5f);
    EXPECT_EQ(takeovers, 0);
    EXPECT_TRUE(sdk->IsCheckedIn());
    // Shows that the notice arrived and was refused; the checks above would also pass if it had
    // been lost on the way.
    EXPECT_TRUE(log->contains("only the service may check this device out", LogType::Warning));
}

} // namespace
} // namespace hm::test::backend

/*
 * Calls the static callbacks of SocialSDK the way the library would and checks what the attached
 * connection service leaves in its fields, the crash reporter and the log. The fixture fills the
 * static hooks of SocialSDKLinks, creates the facade and attaches the service, so a test starts
 * with that wiring done. Results are read on the line after a callback, without stepping the
 * engine, so the reactions have to be synchronous. The final test needs no facade and checks how
 * state numbers are classified.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/backend/DefaultConnectionService.h"
#include "game/backend/SocialSDK.h"
#include "game/backend/SocialSDKLinks.h"
#include "game/devtools/ConsoleCommandManager.h"
#include "platform/crash/CrashReporter.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace hm::test::backend {
namespace {

using game::DefaultConnectionService;
using game::EConnectionState;

// The service's reactions, driven through the facade's notifications as the library raises them.
class ConnectionServiceState : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The reporter's state is static, so keys and log lines of an earlier test would otherwise
        // still be there for the breadcrumb test to find.
        platform::CrashReporter::resetForTests();
        game::SocialSDKLinks::localizedText = [](const std::string& id) {
            if (id == "MAINTENANCE_PLANNED") return std::string("Planned maintenance until {0}.");
            if (id == "MAINTENANCE_SERVER") return std::string("The server is down for maintenance.");
            // An unexpected id comes back with a marker in front, so a wrong lookup shows up in
            // the compared text.
            return "#NOTFOUND#" + id;
        };
        // The raw number in brackets keeps the expectations free of time zone and locale: 42 reads
        // as <42>.
        game::SocialSDKLinks::dateTimeText = [](std::int64_t t) { return "<" + std::to_string(t) + ">"; };
        game::SocialSDKLinks::setMaintenanceMode = [this](bool on) { maintenanceMode = on; };
        facade = GameObject::create("SocialSDK")->addComponent<game::SocialSDK>();
        service = facade->AttachService<DefaultConnectionService>();
    }
    game::SocialSDK* facade = nullptr;
    // A second share beside the facade's own, so a test that wants the service gone has to reset
    // this one too.
    std::shared_ptr<DefaultConnectionService> service;
    bool maintenanceMode = false;
};

// One row holds the two inputs of the callback, then the text and the flag they must produce.
struct MaintenanceCase {
    const char* message;
    std::int64_t endTime;
    const char* shown;
    bool announcesMaintenance;
};

// The end time picks the branch. When it is not 0, a blank message gives the planned text, and any
// other message is used with {0} replaced by the time. When it is 0, the server-down text is shown
// even if the server sent words of its own, and the flag stays false.
TEST_F(ConnectionServiceState, MaintenanceTextsFollowTheEndTimeAndTheServersMessage) {
    const MaintenanceCase cases[] = {
        {"", 1700000000, "Planned maintenance until <1700000000>.", true},
        {"   \t", 1700000000, "Planned maintenance until <1700000000>.", true},
        {"Back at {0}!", 1700000000, "Back at <1700000000>!", true},
        {"Back soon", 1700000000, "Back soon", true},
        // Braces other than the one placeholder are shown as they are, never a format failure.
        {"Back at {0} {1}", 42, "Back at <42> {1}", true},
        {"Whatever the server says", 0, "The server is down for maintenance.", false},
        {"", 0, "The server is down for maintenance.", false},
    };
    for (const auto& c : cases) {
        // The rows share one service and the first two expect the same text, so without this reset
        // a row that wrote nothing could pass on its predecessor's result.
        service->ServerErrorMessage.clear();
        maintenanceMode = false;
        game::SocialSDK::Callback_OnMaintanance(c.message, c.endTime, 123);
        EXPECT_EQ(service->ServerErrorMessage, c.shown) << "message \"" << c.message << "\"";
        EXPECT_EQ(service->ErrorIsMaitananceMessage, c.announcesMaintenance) << c.message;
        EXPECT_TRUE(maintenanceMode) << "the back-end manager learns of every maintenance";
    }
    // The log line has to match letter for letter, including the two spaces before the message, so
    // the logging code and this text must change together.
    EXPECT_TRUE(log->containsError("Maintannce mode!:  Back soon"));
}

TEST_F(ConnectionServiceState, ABanIsRememberedWithItsReport) {
    std::string seen;
    // Joining the arguments with bars makes two swapped texts visible in the comparison below.
    service->PlayerBanned = [&](const std::string& n, const std::string& t, const std::string& o, int id) {
        seen = n + "|" + t + "|" + o + "|" + std::to_string(id);
    };
    game::SocialSDK::Callback_OnPlayerBanned("CHEAT", "speed hack", "none", 42);
    EXPECT_TRUE(service->QuorPlayerIsBanned);
    // The report puts the id first and the three texts in brackets; the blank at its end is part
    // of the expected value.
    EXPECT_EQ(service->QuorPlayerBannedReport, "Player 42 Banned! (Reason: CHEAT speed hack none) ");
    EXPECT_EQ(seen, "CHEAT|speed hack|none|42");
    EXPECT_TRUE(log->containsError("BAN! Player with AccountId: 42 is banned! Reason: CHEAT | speed hack | none"));
}

TEST_F(ConnectionServiceState, WaitingForAManualReconnectAsksToShowAnErrorUntilAnotherDeviceTookOver) {
    // This state shows the same text as an open-ended maintenance but leaves the maintenance flag
    // unset, so readers can tell the two apart by the flag.
    game::SocialSDK::Callback_OnConnectionStateChanged(static_cast<int>(EConnectionState::WaitingForManualReconnect), "", 0);
    EXPECT_EQ(service->ServerErrorMessage, "The server is down for maintenance.");
    EXPECT_FALSE(service->ErrorIsMaitananceMessage);

    service->ServerErrorMessage.clear(); // a reader showed it
    int takeovers = 0;
    service->LoginFromAnotherDevice = [&] { ++takeovers; };
    game::SocialSDK::Callback_OnCheckInFromAnotherDevice(5);
    EXPECT_EQ(takeovers, 1);
    EXPECT_TRUE(service->SuspendErrorMessage);
    // The same call as at the start of the test, so the takeover in between is what keeps the text
    // empty.
    game::SocialSDK::Callback_OnConnectionStateChanged(static_cast<int>(EConnectionState::WaitingForManualReconnect), "", 0);
    EXPECT_EQ(service->ServerErrorMessage, "") << "no error text once the account moved to another device";
}

TEST_F(ConnectionServiceState, EveryStateChangeLeavesACrashKeyAndABreadcrumb) {
    game::SocialSDK::Callback_OnConnectionStateChanged(static_cast<int>(EConnectionState::CheckingIn), "", 0);
    // The key holds the name of the state, not its number, so renaming an enumerator also changes
    // what crash reports show.
    EXPECT_EQ(platform::CrashReporter::keyValue("QUOR_Connection_State"), "CheckingIn");
    auto lines = platform::CrashReporter::recentLogLines();
    ASSERT_FALSE(lines.empty());
    // The newest line is at the back; the check above it keeps back() from being called on an
    // empty list.
    EXPECT_EQ(lines.back(), "QUOR changed connection state to CheckingIn");
}

TEST_F(ConnectionServiceState, VersionTooOldRaisesItsActionOnly) {
    int raised = 0;
    service->IncorrectGameVersion = [&] { ++raised; };
    game::SocialSDK::Callback_OnVersionTooOld("3.0.0");
    EXPECT_EQ(raised, 1);
    // An outdated version is left to the action alone, so no error text may compete with it.
    EXPECT_EQ(service->ServerErrorMessage, "");
    EXPECT_TRUE(log->containsError("Version too old. Required version: 3.0.0"));
}

TEST_F(ConnectionServiceState, TheActionsDoNothingUntilSomebodyAssignsThem) {
    EXPECT_NO_THROW(game::SocialSDK::Callback_OnCheckInFromAnotherDevice(1));
    EXPECT_NO_THROW(game::SocialSDK::Callback_OnVersionTooOld("1"));
    EXPECT_NO_THROW(game::SocialSDK::Callback_OnPlayerBanned("a", "b", "c", 1));
}

TEST_F(ConnectionServiceState, TheFakeMaintenanceCommandsAnnounceAPlannedAndAnOpenEndedMaintenance) {
    game::ConsoleCommandManager::CallConsoleCommand("maquor");
    EXPECT_TRUE(service->ErrorIsMaitananceMessage);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test. The end time after the prefix is left out of the comparison.
    EXPECT_EQ(service->ServerErrorMessage.rfind("Planned maintenance until <", 0), 0u) << service->ServerErrorMessage;
    game::ConsoleCommandManager::CallConsoleCommand("ERQUOR");
    EXPECT_FALSE(service->ErrorIsMaitananceMessage);
    EXPECT_EQ(service->ServerErrorMessage, "The server is down for maintenance.");
}

TEST_F(ConnectionServiceState, TheConsoleCommandsOutliveTheServiceHarmlessly) {
    // The test's own share goes first; otherwise the service would outlive the facade and the
    // command would still have something to act on.
    service.reset();
    destroyImmediate(facade->gameObject()); // the facade owned the service
    EXPECT_NO_THROW(game::ConsoleCommandManager::CallConsoleCommand("maquor"));
}

TEST_F(ConnectionServiceState, AThrowingSubscriberOfANotificationIsLoggedAndTheCallbackReturns) {
    int after = 0;
    facade->OnSocialEvent.add([](game::ESocialEvent) { throw std::runtime_error("bad subscriber"); });
    // Subscribers run in the order they were added, and the exception of the first ends the
    // notification, so this one is not reached and the counter stays 0.
    facade->OnSocialEvent.add([&](game::ESocialEvent) { ++after; });
    EXPECT_NO_THROW(game::SocialSDK::Callback_OnSocialEvent(static_cast<int>(game::ESocialEvent::TimeUpdated)));
    EXPECT_TRUE(log->containsError("A subscriber of SocialSDK.OnSocialEvent threw"));
    // The exception's own text is logged as a separate entry of type Exception, next to the error
    // that names the notification.
    EXPECT_TRUE(log->contains("bad subscriber", LogType::Exception));
    EXPECT_EQ(after, 0);
}

TEST_F(ConnectionServiceState, CallbacksWithoutAClientAreDropped) {
    destroyImmediate(facade->gameObject());
    service.reset();
    EXPECT_EQ(game::SocialSDK::Instance(), nullptr);
    EXPECT_NO_THROW(game::SocialSDK::Callback_OnConnectionStateChanged(10, "", 0));
    EXPECT_NO_THROW(game::SocialSDK::Callback_OnMaintanance("x", 0, 0));
    // The missing maintenance line shows that the callback stopped before any service reacted.
    EXPECT_FALSE(log->containsError("Maintannce mode!"));
}

TEST_F(ConnectionServiceState, ASecondConnectionServiceIsAnErrorAndReplacesTheFirst) {
    auto second = facade->AttachService<DefaultConnectionService>();
    EXPECT_EQ(log->count(LogType::Error), 1u);
    EXPECT_TRUE(log->containsError("Adding connection service but there is already a connection service registered."));
    EXPECT_EQ(facade->ConnectionService(), second.get());
    // Attaching a connection service fills only its own slot, so the login slot is still empty.
    EXPECT_EQ(facade->LoginService(), nullptr);
}

TEST(SocialSDKStates, ConnectingStatesAreOneToFourAndSixToEight) {
    // The range runs past both groups, so the gap is covered too: 4 is connecting, 5 is not and 6
    // is again.
    for (int v = 0; v <= 15; ++v) {
        bool connecting = (v >= 1 && v <= 4) || (v >= 6 && v <= 8);
        EXPECT_EQ(game::SocialSDK::IsAnyConnectingState(static_cast<EConnectionState>(v)), connecting) << v;
    }
}

} // namespace
} // namespace hm::test::backend

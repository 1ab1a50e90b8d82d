/*
 * Runs the real client object against a FakeServer whose handler or raw bytes break the protocol,
 * stay silent or push notices, and checks what the client logs, reports and does next. A typical
 * test connects, waits for the check-in, triggers one fault and steps frames until the effect
 * shows. Handlers run on the server's thread while the test steps the engine, so effects are
 * polled with a time limit. The last test needs no server and scripts the reachability link
 * instead.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Resources.h"
#include "engine/text/Strings.h"
#include "game/backend/ConfigurableSDKSettings.h"
#include "game/backend/EchoAsk.h"
#include "game/backend/SCMessage.h"
#include "game/backend/SetNameAsk.h"
#include "game/backend/SocialSDKLinks.h"
#include "tests/game/backend/BackendTestSupport.h"

namespace hm::test::backend {
namespace {

using game::EConnectionState;

// What the client does with a service that misbehaves, played by a scripted server.
class ClientFaults : public BackendFixture {
protected:
    // Connects to `fake` with the settings asset (heartbeats as asked) and waits for the check-in.
    void connectTo(FakeServer& fake, bool heartbeats = true) {
        makeClient(game::ESCLogLevel::Connection);
        game::ConfigurableSDKSettings settings;
        settings.AppId = 13;
        settings.GameVersion = "0.1.0";
        settings.ServerAddress = "127.0.0.1";
        settings.ServerPort = fake.port();
        settings.ServerHeartBeatEnabled = heartbeats;
        connection->Connect(settings);
        ASSERT_TRUE(stepUntilReal([&] { return sdk->IsCheckedIn(); }, 20.0f)) << "never checked in";
    }

    // Static, so that it can serve as a handler by itself. Operations that standardReply() does
    // not know, such as check_out, get an empty list and so no answer.
    static std::vector<std::string> standard(const JsonValue& request) {
        if (auto r = FakeServer::standardReply(request)) return {*r};
        return {};
    }

    // The message is set before StartExecution, and the caller keeps the returned ask to poll it
    // for its end.
    std::shared_ptr<game::EchoAsk> echo(const std::string& message) {
        auto ask = sdk->CreateAsk<game::EchoAsk>();
        ask->Message = message;
        ask->StartExecution();
        return ask;
    }
};

TEST_F(ClientFaults, MalformedRepliesAreRejectedWithALoggedErrorAndTheClientGoesOn) {
    FakeServer fake([](const JsonValue& request) -> std::vector<std::string> {
        if (request.value("op", "") != "echo") return standard(request);
        std::string id = std::to_string(request.value("id", 0u));
        // Four answers to one echo: two that are no JSON object, one whose id is text, and one
        // that names the waiting request but lacks "ok". Only the last can be matched to the ask
        // and end it; the log checks below look for a message for each kind.
        return {"%%% not json", "[1,2,3]", "{\"re\":\"seven\"}", "{\"re\":" + id + "}"};
    });
    connectTo(fake);
    auto ask = echo("hi");
    ASSERT_TRUE(stepUntilReal([&] { return ask->IsFinished(); }, 20.0f));
    EXPECT_FALSE(ask->Result_Status()) << "a reply without its ok flag fails the request";
    EXPECT_TRUE(log->containsError("rejected a reply that is not a JSON object"));
    EXPECT_TRUE(log->containsError("rejected a reply without a request id"));
    EXPECT_TRUE(log->containsError("rejected a malformed reply to echo"));
    EXPECT_TRUE(sdk->IsCheckedIn()) << "bad lines do not cost the connection";
}

TEST_F(ClientFaults, AReplyNestedTooDeepIsRejectedBeforeItIsBuilt) {
    // A deep member followed by another one: building and copying such a document recurses
    // level by level and used to overflow the stack.
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // `deep` is captured by copy because the handler runs on the server's thread.
    FakeServer fake([deep](const JsonValue& request) -> std::vector<std::string> {
        if (request.value("op", "") != "echo") return standard(request);
        std::string id = std::to_string(request.value("id", 0u));
        // Both lines carry the same id, so the second succeeds only if rejecting the first leaves
        // the request waiting. The nested part is 200,000 characters, far below the 2,097,152-byte
        // line limit, so it is the depth that gets tested and not the length.
        return {"{\"re\":" + id + ",\"ok\":true,\"a\":" + deep + ",\"b\":1}",
                "{\"re\":" + id + ",\"ok\":true,\"message\":\"hi\"}"};
    });
    connectTo(fake);
    auto ask = echo("hi");
    ASSERT_TRUE(stepUntilReal([&] { return ask->IsFinished(); }, 20.0f));
    EXPECT_TRUE(ask->Result_Status()) << "the well-formed reply after the deep one answers the request";
    EXPECT_TRUE(sdk->IsCheckedIn());
}

TEST_F(ClientFaults, AnOversizedReplyDropsTheConnectionWithALoggedError) {
    FakeServer fake(standard);
    connectTo(fake);
    // 3 * 1024 * 1024 = 3,145,728 characters, above the limit of 2,097,152 bytes that the log line
    // names.
    std::string huge(3u * 1024u * 1024u, 'x');
    fake.sendRaw("{\"re\":1,\"ok\":true,\"pad\":\"" + huge + "\"}\n");
    // sawState() searches the recorded history, so the state counts even if the client has already
    // left it when the predicate looks.
    ASSERT_TRUE(stepUntilReal([&] { return sawState(EConnectionState::WaitingForQuickReconnect); }, 20.0f));
    EXPECT_TRUE(log->containsError("rejected a reply line longer than 2097152 bytes"));
    // The same server, now well behaved, takes the client back.
    EXPECT_TRUE(stepUntilReal([&] { return sdk->IsCheckedIn(); }, 20.0f));
}

TEST_F(ClientFaults, ARequestTheServiceNeverAnswersFailsAfterTheRequestTimeout) {
    FakeServer fake([](const JsonValue& request) -> std::vector<std::string> {
        if (request.value("op", "") == "set_name") return {}; // silence
        return standard(request);
    });
    // Heartbeats are off so that no pings mix with the request left unanswered.
    connectTo(fake, false);
    auto ask = game::SocialSDK::RunAsk<game::SetNameAsk>([](game::SetNameAsk& a) { a.NewName = "Zed"; }, {});
    // stepUntil() counts simulated time and does not sleep, so these seconds need not pass for
    // real. 14 s stay below the 15 s limit, and the 2 s that follow bring the total to about 16 s,
    // past it.
    ASSERT_TRUE(stepUntil([&] { return ask->IsFinished(); }, 14.0f) == false) << "still waiting before the timeout";
    ASSERT_TRUE(stepUntil([&] { return ask->IsFinished(); }, 2.0f)) << "failed by the 15 s timeout";
    EXPECT_FALSE(ask->Result_Succeded());
    EXPECT_TRUE(log->containsError("request set_name"));
    EXPECT_TRUE(log->containsError("got no answer within 15"));
    EXPECT_TRUE(sdk->IsCheckedIn());
}

TEST_F(ClientFaults, CallbacksReachTheGameOnlyOnTheMainThreadInsideTheFrame) {
    FakeServer fake(standard);
    std::thread::id main = std::this_thread::get_id();
    // Atomic, because a callback on a wrong thread would read it while the main thread writes it.
    std::atomic<bool> betweenFrames{false};
    int wrong = 0;
    makeClient();
    auto check = [&] {
        if (std::this_thread::get_id() != main || betweenFrames) ++wrong;
    };
    // Added before Connect, so that the first state change of the connection is checked as well.
    sdk->OnConnectionStateChanged.add([&](EConnectionState) { check(); });
    sdk->OnSocialEvent.add([&](game::ESocialEvent) { check(); });
    game::ConfigurableSDKSettings settings;
    settings.AppId = 13;
    settings.ServerAddress = "127.0.0.1";
    settings.ServerPort = fake.port();
    settings.ServerHeartBeatPeriod = 0.2f;
    connection->Connect(settings);
    std::shared_ptr<game::EchoAsk> ask;
    // Runs all 400 frames even after the echo has finished, so late callbacks are checked too; the
    // sleeps alone give the other threads at least 0.8 s.
    for (int i = 0; i < 400; ++i) {
        engine->step();
        // Tested after the step, and `ask` is set only once, so exactly one echo is sent, after
        // the check-in.
        if (!ask && sdk->IsCheckedIn()) {
            ask = sdk->CreateAsk<game::EchoAsk>();
            ask->OnFinished.add([&](game::Ask&) { check(); });
            ask->StartExecution();
        }
        // The flag is up only during the sleep, when no frame is running; a callback arriving then
        // counts as wrong, even on the main thread.
        betweenFrames = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2)); // the I/O thread works meanwhile
        betweenFrames = false;
    }
    ASSERT_TRUE(ask && ask->IsFinished());
    EXPECT_EQ(wrong, 0);
    EXPECT_FALSE(states.empty());
}

TEST_F(ClientFaults, APushedTakeoverNoticeChecksOutUnlessItIsDurable) {
    FakeServer fake(standard);
    connectTo(fake);
    int takeovers = 0;
    connection->LoginFromAnotherDevice = [&] { ++takeovers; };

    fake.sendRaw(
        "{\"push\":\"message\",\"message\":{\"id\":\"m1\",\"title\":\"Internal\",\"body\":\"LoginFromAnotherDevice\","
        "\"isDurable\":true}}\n");
    // The predicate never holds: this only runs frames for half a second of real time, so that an
    // unwanted reaction has time to show.
    stepUntilReal([&] { return false; }, 0.5f);
    EXPECT_EQ(takeovers, 0) << "a durable notice is not one";
    EXPECT_TRUE(sdk->IsCheckedIn());

    fake.sendRaw(
        "{\"push\":\"message\",\"message\":{\"id\":\"m2\",\"title\":\"Internal\",\"body\":\"LoginFromAnotherDevice\","
        "\"isDurable\":false}}\n");
    // The second notice differs from the first only in its id and in isDurable, so that flag
    // decides the outcome.
    ASSERT_TRUE(stepUntilReal([&] { return takeovers == 1; }, 20.0f));
    EXPECT_TRUE(connection->SuspendErrorMessage);
    // The fake server sends no answer to check_out, so the client has to leave the checked-in
    // state without one.
    ASSERT_TRUE(stepUntilReal([&] { return !sdk->IsCheckedIn(); }, 20.0f)) << "the client checked out";
    // The server's thread notes the request in its own time.
    EXPECT_TRUE(stepUntilReal([&] {
        auto ops = fake.ops();
        return std::find(ops.begin(), ops.end(), "check_out") != ops.end();
    }, 20.0f)) << "and told the server";
}

TEST_F(ClientFaults, PushedMessagesBelongToTheirSubscribersUnlessDisposedAutomatically) {
    FakeServer fake(standard);
    connectTo(fake);
    std::shared_ptr<game::SCMessage> kept;
    sdk->OnMessageReceived.add([&](const std::shared_ptr<game::SCMessage>& m) { kept = m; });
    // Counted relative to this point, since other data objects may be alive already.
    int before = game::BaseData::GetAllocatedDataCount();
    fake.sendRaw("{\"push\":\"message\",\"message\":{\"id\":\"a\",\"body\":\"hello\",\"timeStamp\":5}}\n");
    ASSERT_TRUE(stepUntilReal([&] { return kept != nullptr; }, 20.0f));
    EXPECT_EQ(kept->Body(), "hello");
    EXPECT_EQ(kept->TimeStamp(), 5u);
    EXPECT_EQ(game::BaseData::GetAllocatedDataCount(), before + 1);
    // `kept` must be the last holder here; a reference still held elsewhere would keep the count
    // one too high.
    kept.reset();
    EXPECT_EQ(game::BaseData::GetAllocatedDataCount(), before) << "released when the last holder lets go";

    sdk->AutomaticallyDisposeReceivedMessages = true;
    fake.sendRaw("{\"push\":\"message\",\"message\":{\"id\":\"b\",\"body\":\"again\"}}\n");
    // `kept` was emptied above, so a non-null value can only be the second message. The subscriber
    // still holds the pointer, but the object behind it is already invalid and no longer counted.
    ASSERT_TRUE(stepUntilReal([&] { return kept != nullptr; }, 20.0f));
    EXPECT_TRUE(kept->IsInvalid());
    EXPECT_EQ(game::BaseData::GetAllocatedDataCount(), before);
}

TEST_F(ClientFaults, ConnectingWithoutASocialLoginSendsNoCheckInNetwork) {
    FakeServer fake(standard);
    makeClient();
    connection->Connect(13, "127.0.0.1", fake.port());
    ASSERT_TRUE(stepUntilReal([&] { return sdk->IsCheckedIn(); }, 20.0f));
    // The client is checked in by now, so at least one check_in has been recorded and the loop
    // does not pass for want of requests.
    for (const auto& r : fake.requests())
        if (r.value("op", "") == "check_in") {
            EXPECT_FALSE(r.contains("networkType")) << Json::dump(r);
            EXPECT_FALSE(r.contains("networkId"));
        }
}

TEST_F(ClientFaults, AnAutomaticCheckInWithAnUnverifiableNetworkFallsBackToTheDevicesAccount) {
    FakeServer fake([](const JsonValue& request) -> std::vector<std::string> {
        // Refuses only a check-in that names a network; one without it falls through to the
        // standard reply and succeeds.
        if (request.value("op", "") == "check_in" && request.contains("networkId"))
            return {"{\"re\":" + std::to_string(request.value("id", 0u)) +
                    ",\"ok\":false,\"error\":\"identity_not_verified\",\"message\":\"no\"}"};
        return standard(request);
    });
    makeClient();
    connection->DefaultNetworkTypeToCheckin = game::ENetworkType::Facebook;
    connection->DefaultNetworkIdToCheckin = "fb-9";
    connection->Connect(13, "127.0.0.1", fake.port());
    ASSERT_TRUE(stepUntilReal([&] { return sdk->IsCheckedIn(); }, 20.0f));
    auto requests = fake.requests();
    int checkIns = 0;
    // The comparison adds 1 or 0. The expected total is 2: the refused check-in with the network,
    // then the accepted one without it.
    for (const auto& r : requests) checkIns += r.value("op", "") == "check_in";
    EXPECT_EQ(checkIns, 2);
    EXPECT_TRUE(log->containsError("could not be verified"));
}

// The facade reports a loss of reachability once per change from reachable to unreachable.
TEST_F(ClientFaults, ReachabilityLossIsReportedOncePerChange) {
    // Reachable turns to unreachable at the second and at the fifth entry; the third repeats the
    // state and the fourth restores it, so two reports are due.
    std::vector<bool> script = {true, false, false, true, false};
    std::size_t frame = 0;
    // Reads `frame` by reference, which is why that variable lives outside the loop. Past the end
    // of the script it gives false, the same as the last entry, so the extra step causes no
    // further change.
    game::SocialSDKLinks::internetReachability = [&] { return frame < script.size() ? script[frame] : false; };
    makeClient(game::ESCLogLevel::Connection);
    for (frame = 0; frame < script.size(); ++frame) engine->step();
    engine->step(); // the library's log lines of the last frame arrive with the next
    int reported = 0;
    for (const auto& line : libraryLog) reported += Strings::contains(line, "internet connection lost");
    EXPECT_EQ(reported, 2);

    // Cleared by hand, because makeClient() leaves this log alone and the lines counted above
    // would fail the check below.
    libraryLog.clear();
    destroyClient();
    // Unreachable from the start: there is no change from reachable, so nothing may be reported.
    game::SocialSDKLinks::internetReachability = [] { return false; };
    makeClient(game::ESCLogLevel::Connection);
    stepFrames(5);
    for (const auto& line : libraryLog) EXPECT_FALSE(Strings::contains(line, "internet connection lost")) << line;
}

} // namespace
} // namespace hm::test::backend

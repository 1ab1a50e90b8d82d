// Clients that try to crash, freeze or crowd out the TCP service before (and after) their
// handshake, against a real server on loopback.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/text/Json.h"
#include "server/Crypto.h"
#include "server/Protocol.h"
#include "server/Service.h"
#include "server/TcpServer.h"
#include "tests/server/LoopbackClient.h"

namespace hm::server::test {
namespace {

class HostileClients : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("hm-hostile-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".sqlite");
        removeStorage();
        service = std::make_unique<Service>(path.string(), ServiceConfig{});
    }
    void TearDown() override {
        stopServing();
        service.reset();
        removeStorage();
    }
    void serve(const TcpServer::Limits& limits = {}) {
        server = std::make_unique<TcpServer>(*service, limits);
        std::string error;
        ASSERT_TRUE(server->listen(0, &error)) << error;
        thread = std::thread([this] { server->run(stop); });
    }
    void stopServing() {
        stop = true;
        if (thread.joinable()) thread.join();
        server.reset();
    }
    void removeStorage() {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    }
    std::uint16_t port() const { return server->port(); }

    static std::string hello(std::uint32_t id) {
        return "{\"id\":" + std::to_string(id) +
               ",\"op\":\"hello\",\"protocol\":1,\"app\":13,\"gameVersion\":\"1\",\"nonce\":\"00112233445566778899aabbccddeeff\"}\n";
    }
    static JsonValue parsed(const std::optional<std::string>& line) {
        return line ? Json::parse(*line).value_or(JsonValue()) : JsonValue();
    }
    static bool okReply(const std::optional<std::string>& line, std::uint32_t id) {
        JsonValue j = parsed(line);
        return j.is_object() && j.value("re", 0u) == id && j.value("ok", false);
    }
    // Through the whole handshake and check-in as a new device; true when every step was answered.
    static bool playThrough(LoopbackClient& c, char device) {
        if (!c.send(hello(1)) || !okReply(c.line(10), 1)) return false;
        c.send("{\"id\":2,\"op\":\"auth\",\"device\":\"" + Crypto::sha256Hex(std::string(1, device)) + "\"}\n");
        JsonValue a = parsed(c.line(10));
        if (!a.value("ok", false)) return false;
        if (!a.value("registered", false)) {
            c.send("{\"id\":3,\"op\":\"register\"}\n");
            if (!okReply(c.line(10), 3)) return false;
        }
        c.send("{\"id\":4,\"op\":\"check_in\"}\n");
        return okReply(c.line(10), 4);
    }

    std::filesystem::path path;
    std::unique_ptr<Service> service;
    std::unique_ptr<TcpServer> server;
    std::atomic<bool> stop{false};
    std::thread thread;
};

TEST_F(HostileClients, ALineNestedDeepBeforeAnotherMemberIsRefusedAndTheServiceGoesOn) {
    serve();
    LoopbackClient c(port());
    ASSERT_TRUE(c.connected());
    const std::size_t depth = 200000;
    c.send("{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + ",\"b\":1}\n" + hello(5));
    JsonValue refused = parsed(c.line(10));
    EXPECT_EQ(refused.value("error", ""), Protocol::kErrBadRequest);
    EXPECT_TRUE(okReply(c.line(10), 5)) << "the same connection is still served";
    LoopbackClient other(port());
    EXPECT_TRUE(playThrough(other, 'b'));
}

TEST_F(HostileClients, AFloodOfEmptyLinesDoesNotHoldUpAnotherClient) {
    serve();
    LoopbackClient flood(port());
    ASSERT_TRUE(flood.connected());
    std::atomic<bool> flooding{true};
    std::atomic<int> chunks{0};
    std::thread sender([&] {
        std::string chunk(64 * 1024, '\n');
        // 4 MiB at most; the server may close the flood before, for the replies it does not read.
        for (int i = 0; i < 64 && flooding.load(); ++i) {
            if (!flood.send(chunk)) break;
            ++chunks;
        }
    });
    // The flood is under way before the player comes.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (chunks.load() < 2 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    LoopbackClient player(port());
    bool answered = playThrough(player, 'p');
    flooding = false;
    sender.join();
    EXPECT_TRUE(answered) << "every step of the handshake answered within its wait while the flood went on";
}

TEST_F(HostileClients, AConnectionThatDoesNotFinishItsHandshakeInTimeIsClosed) {
    TcpServer::Limits limits;
    limits.handshakeMs = 300;
    serve(limits);
    LoopbackClient silent(port());
    LoopbackClient trickle(port());
    ASSERT_TRUE(silent.connected());
    ASSERT_TRUE(trickle.connected());
    trickle.send(hello(1)); // hello, but never auth
    EXPECT_TRUE(silent.closedByServer(20));
    EXPECT_TRUE(trickle.closedByServer(20));
    LoopbackClient player(port());
    EXPECT_TRUE(playThrough(player, 'p')) << "a handshake in time goes through";
}

TEST_F(HostileClients, ALineSentTooSlowlyEndsTheConnection) {
    TcpServer::Limits limits;
    limits.lineMs = 300;
    serve(limits);
    LoopbackClient slow(port());
    ASSERT_TRUE(playThrough(slow, 's'));
    slow.send("{\"id\":9,\"op\":");
    EXPECT_TRUE(slow.closedByServer(20));
}

TEST_F(HostileClients, IdleSocketsInTheirHandshakeMakeRoomForNewcomersAndNeverForPlayers) {
    TcpServer::Limits limits;
    limits.maxConnections = 12;
    limits.maxHandshaking = 4;
    limits.handshakeMs = 600000; // only crowding is at work here
    serve(limits);
    std::vector<std::unique_ptr<LoopbackClient>> players;
    for (char d = 'a'; d < 'a' + 6; ++d) {
        players.push_back(std::make_unique<LoopbackClient>(port()));
        ASSERT_TRUE(playThrough(*players.back(), d));
    }
    // Far more idle sockets than there are places.
    std::vector<std::unique_ptr<LoopbackClient>> idle;
    for (int i = 0; i < 100; ++i) idle.push_back(std::make_unique<LoopbackClient>(port()));
    LoopbackClient late(port());
    EXPECT_TRUE(playThrough(late, 'z')) << "a newcomer gets in past the idle ones";
    for (std::size_t i = 0; i < players.size(); ++i) {
        players[i]->send("{\"id\":77,\"op\":\"ping\"}\n");
        EXPECT_TRUE(okReply(players[i]->line(10), 77)) << "player " << i << " kept its connection";
    }
}

TEST_F(HostileClients, ARequestFollowedByTheEndOfInputStillGetsItsReply) {
    serve();
    LoopbackClient c(port());
    ASSERT_TRUE(c.connected());
    c.send(hello(3));
    c.endInput();
    EXPECT_TRUE(okReply(c.line(10), 3));
    EXPECT_TRUE(c.closedByServer(10)) << "and then the server closes its side";
}

} // namespace
} // namespace hm::server::test

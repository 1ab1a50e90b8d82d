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
#include "server/Database.h"
#include "server/Leaderboards.h"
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
    // Deadlines a test does not look at are long, so that a loaded machine never meets them.
    static TcpServer::Limits patient() {
        TcpServer::Limits limits;
        limits.handshakeMs = 120000;
        limits.lineMs = 120000;
        return limits;
    }
    void serve(const TcpServer::Limits& limits = patient()) {
        server = std::make_unique<TcpServer>(*service, limits);
        std::string error;
        ASSERT_TRUE(server->listen(0, &error)) << error;
        thread = std::thread([this] { server->run(stop); });
    }
    void stopServing() {
        pauseServing();
        server.reset();
    }
    // The server thread stops; the server keeps its connections and the test serves its turns.
    void pauseServing() {
        stop = true;
        if (thread.joinable()) thread.join();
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
    TcpServer::Limits limits = patient();
    limits.handshakeMs = 300;
    serve(limits);
    LoopbackClient silent(port());
    LoopbackClient trickle(port());
    ASSERT_TRUE(silent.connected());
    ASSERT_TRUE(trickle.connected());
    trickle.send(hello(1)); // hello, but never auth
    EXPECT_TRUE(silent.closedByServer(30));
    EXPECT_TRUE(trickle.closedByServer(30));
}

TEST_F(HostileClients, ALineSentTooSlowlyEndsTheConnection) {
    TcpServer::Limits limits = patient();
    limits.lineMs = 300;
    serve(limits);
    LoopbackClient slow(port());
    ASSERT_TRUE(playThrough(slow, 's'));
    slow.send("{\"id\":9,\"op\":");
    EXPECT_TRUE(slow.closedByServer(30));
}

TEST_F(HostileClients, IdleSocketsInTheirHandshakeMakeRoomForNewcomersAndNeverForPlayers) {
    TcpServer::Limits limits = patient();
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

TEST_F(HostileClients, AThousandIdleOrTricklingSocketsDoNotLockOutAPlayer) {
    serve(); // the service's own connection counts
    LoopbackClient early(port());
    ASSERT_TRUE(playThrough(early, 'e'));
    std::vector<std::unique_ptr<LoopbackClient>> crowd;
    for (int i = 0; i < 1000; ++i) {
        crowd.push_back(std::make_unique<LoopbackClient>(port()));
        if (i % 2 == 1) crowd.back()->send("{"); // a line begun and never ended
    }
    LoopbackClient late(port());
    EXPECT_TRUE(playThrough(late, 'l'));
    early.send("{\"id\":8,\"op\":\"ping\"}\n");
    EXPECT_TRUE(okReply(early.line(10), 8)) << "a player keeps its place";
}

TEST_F(HostileClients, HeavyFetchesFromOneClientDoNotHoldUpAnother) {
    // A board of 20,000 entries, read whole by every fetch below.
    {
        Database& db = service->store().database();
        Transaction tx(db);
        ASSERT_TRUE(service->leaderboards().create(1, BoardDirection::Descending, 0));
        Statement account(db, "INSERT INTO accounts(name, created_at) VALUES('p', 0)");
        Statement score(db, "INSERT INTO scores(board_id, account_id, value, seq, updated_at) VALUES(1, ?, ?, ?, 0)");
        for (int i = 0; i < 20000; ++i) {
            account.reset();
            account.run();
            score.reset();
            score.bind(1, db.lastInsertRowId()).bind(2, (i * 7919) % 100000).bind(3, i + 1).run();
        }
        tx.commit();
    }
    // One line a turn, and the test drives the turns itself, so the order in which the two
    // clients are served shows in their replies however fast the machine is.
    TcpServer::Limits limits = patient();
    limits.turnBudgetMs = 0;
    serve(limits);
    LoopbackClient heavy(port());
    ASSERT_TRUE(playThrough(heavy, 'h'));
    LoopbackClient other(port());
    ASSERT_TRUE(playThrough(other, 'o'));
    pauseServing();

    JsonValue subs = JsonValue::array();
    for (std::size_t i = 0; i < Protocol::kMaxScoreSubRequests; ++i)
        subs.push_back({{"id", i}, {"kind", "range"}, {"from", "19999"}, {"count", "1"}, {"boards", {1}}});
    const int kFetches = 200;
    std::string lines;
    for (int i = 0; i < kFetches; ++i)
        lines += Json::dump(JsonValue{{"id", 100 + i}, {"op", "get_scores"}, {"requests", subs}}) + "\n";
    // More than the socket holds: the rest goes in as the server reads.
    std::thread sender([&] { heavy.send(lines); });
    // However the test ends, the sender is let go (a closed side fails its send) and joined.
    struct Joined {
        std::thread& t;
        LoopbackClient& c;
        ~Joined() {
            c.endInput();
            if (t.joinable()) t.join();
        }
    } joined{sender, heavy};

    int answered = 0;
    auto turnsUntil = [&](auto&& done) {
        for (int turn = 0; turn < 10 * kFetches && !done(); ++turn) {
            server->serveOnce(50);
            while (heavy.line(0)) ++answered;
        }
        return done();
    };
    ASSERT_TRUE(turnsUntil([&] { return answered > 0; })) << "the heavy fetches are being served";
    const int before = answered;
    ASSERT_TRUE(other.send("{\"id\":9,\"op\":\"ping\"}\n"));
    std::optional<std::string> pong;
    ASSERT_TRUE(turnsUntil([&] { return (pong = pong ? pong : other.line(0)).has_value(); }));
    EXPECT_TRUE(okReply(pong, 9));
    EXPECT_LE(answered - before, 2) << "the other client was served between the heavy fetches, not after them";
    // And the heavy client gets every answer in the end.
    EXPECT_TRUE(turnsUntil([&] { return answered == kFetches; })) << answered << " of " << kFetches;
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

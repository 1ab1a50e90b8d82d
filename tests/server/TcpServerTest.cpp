/*
 * Tests the server over a real loopback socket, looking for fragments in the raw reply lines. The
 * server runs on a thread of its own until stop is set, and that thread is joined before the
 * server and then the service are destroyed.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "server/Protocol.h"
#include "server/Service.h"
#include "server/TcpServer.h"
#include "tests/server/LoopbackClient.h"

namespace hm::server {
namespace {

using Client = test::LoopbackClient;

class LoopbackServer : public ::testing::Test {
protected:
    void SetUp() override {
        path = std::filesystem::temp_directory_path() / ("hm-tcp-" + std::to_string(::getpid()) + ".sqlite");
        // The name depends only on the process id, so tests in one process reuse it and must each
        // start without the file.
        std::filesystem::remove(path);
        service = std::make_unique<Service>(path.string(), ServiceConfig{});
        server = std::make_unique<TcpServer>(*service);
        std::string error;
        // Port 0 lets the system choose a free port, which clients read from port(). If this
        // fails, no thread is started, hence the joinable() check in TearDown.
        ASSERT_TRUE(server->listen(0, &error)) << error;
        thread = std::thread([this] { server->run(stop); });
    }
    void TearDown() override {
        stop = true;
        if (thread.joinable()) thread.join();
        server.reset();
        service.reset();
        // SQLite can keep -wal and -shm files beside the database.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
    }
    static std::string hello(std::uint32_t id) {
        return "{\"id\":" + std::to_string(id) +
               ",\"op\":\"hello\",\"protocol\":1,\"app\":13,\"gameVersion\":\"1\",\"nonce\":\"00112233445566778899aabbccddeeff\"}\n";
    }

    std::filesystem::path path;
    std::unique_ptr<Service> service;
    std::unique_ptr<TcpServer> server;
    std::atomic<bool> stop{false};
    std::thread thread;
};

TEST_F(LoopbackServer, AnswersEachLineInOrderAndSurvivesGarbage) {
    Client c(server->port());
    ASSERT_TRUE(c.connected());
    // Both lines go out in one send, so the server has to split them itself.
    c.send("garbage\n" + hello(7));
    auto first = c.line();
    ASSERT_TRUE(first);
    EXPECT_NE(first->find("\"error\":\"bad_request\""), std::string::npos) << *first;
    auto second = c.line();
    ASSERT_TRUE(second);
    // The reply repeats the request's id, 7, as "re".
    EXPECT_NE(second->find("\"re\":7,\"ok\":true"), std::string::npos) << *second;
}

TEST_F(LoopbackServer, ALineLongerThanTheLimitEndsTheConnection) {
    Client c(server->port());
    ASSERT_TRUE(c.connected());
    // No newline is sent, so the limit has to act before the line is complete.
    c.send(std::string(Protocol::kMaxLineBytes + 10, 'x'));
    auto reply = c.line();
    ASSERT_TRUE(reply);
    EXPECT_NE(reply->find("too_large"), std::string::npos);
    EXPECT_TRUE(c.closedByServer());
    Client next(server->port());
    next.send(hello(1));
    EXPECT_TRUE(next.line()) << "the server goes on serving others";
}

} // namespace
} // namespace hm::server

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

namespace hm::server {
namespace {

// A blocking test client with bounded waits.
class Client {
public:
    explicit Client(std::uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~Client() { ::close(fd_); }
    bool connected() const { return connected_; }
    void send(const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }
    // The next line, or none at the timeout or when the server closed the connection.
    std::optional<std::string> line(double timeoutSeconds = 5) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
        while (std::chrono::steady_clock::now() < until) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string l = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return l;
            }
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            char buf[4096];
            ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) {
                closed_ = true;
                return std::nullopt;
            }
            buffer_.append(buf, static_cast<std::size_t>(n));
        }
        return std::nullopt;
    }
    bool closedByServer(double timeoutSeconds = 5) {
        while (!closed_ && line(timeoutSeconds)) {
        }
        return closed_;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    bool closed_ = false;
    std::string buffer_;
};

class LoopbackServer : public ::testing::Test {
protected:
    void SetUp() override {
        path = std::filesystem::temp_directory_path() / ("hm-tcp-" + std::to_string(::getpid()) + ".sqlite");
        std::filesystem::remove(path);
        service = std::make_unique<Service>(path.string(), ServiceConfig{});
        server = std::make_unique<TcpServer>(*service);
        std::string error;
        ASSERT_TRUE(server->listen(0, &error)) << error;
        thread = std::thread([this] { server->run(stop); });
    }
    void TearDown() override {
        stop = true;
        if (thread.joinable()) thread.join();
        server.reset();
        service.reset();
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
    c.send("garbage\n" + hello(7));
    auto first = c.line();
    ASSERT_TRUE(first);
    EXPECT_NE(first->find("\"error\":\"bad_request\""), std::string::npos) << *first;
    auto second = c.line();
    ASSERT_TRUE(second);
    EXPECT_NE(second->find("\"re\":7,\"ok\":true"), std::string::npos) << *second;
}

TEST_F(LoopbackServer, ALineLongerThanTheLimitEndsTheConnection) {
    Client c(server->port());
    ASSERT_TRUE(c.connected());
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

#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace hm::server::test {

// A raw loopback client with bounded waits, free to misbehave the way a hostile one would.
class LoopbackClient {
public:
    explicit LoopbackClient(std::uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~LoopbackClient() { ::close(fd_); }
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    bool connected() const { return connected_; }
    // False once the server stopped taking bytes (closed the connection).
    bool send(const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }
    // No more bytes from this side; the socket still reads.
    void endInput() { ::shutdown(fd_, SHUT_WR); }
    // The next line, or none at the timeout or when the server closed the connection. A timeout
    // of 0 takes only what has arrived already.
    std::optional<std::string> line(double timeoutSeconds = 5) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
        bool waits = timeoutSeconds > 0;
        while (true) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string l = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return l;
            }
            if (closed_ || (waits && std::chrono::steady_clock::now() >= until)) return std::nullopt;
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, waits ? 50 : 0) <= 0) {
                if (!waits) return std::nullopt; // nothing more has arrived
                continue;
            }
            char buf[4096];
            ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) {
                closed_ = true;
                continue;
            }
            buffer_.append(buf, static_cast<std::size_t>(n));
        }
    }
    // True once the server closed the connection within the time (lines on the way are skipped).
    bool closedByServer(double timeoutSeconds = 5) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
        while (!closed_ && std::chrono::steady_clock::now() < until) {
            buffer_.clear();
            line(0.1);
        }
        return closed_;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    bool closed_ = false;
    std::string buffer_;
};

} // namespace hm::server::test

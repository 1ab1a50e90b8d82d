#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <string>

#include "server/Protocol.h"
#include "server/Session.h"

namespace hm::server {

class Service;

// Serves the line protocol on a loopback TCP port: one thread, non-blocking sockets, poll().
// Connections that break the framing (a line past the limit), go silent for too long or stop
// reading what they are sent are closed.
class TcpServer {
public:
    static constexpr int kIdleTimeoutSeconds = 120;
    static constexpr std::size_t kMaxConnections = 256;
    static constexpr std::size_t kMaxPendingOutputBytes = 8u * 1024u * 1024u;

    explicit TcpServer(Service& service) : service_(service) {}
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    // Binds 127.0.0.1:port (0 picks a free port) and listens. False with the reason in *error.
    bool listen(std::uint16_t port, std::string* error = nullptr);
    std::uint16_t port() const { return port_; }
    std::size_t connectionCount() const { return connections_.size(); }

    // Serves until `stop` reads true (checked at least every 200 ms).
    void run(const std::atomic<bool>& stop);
    // One round of waiting (up to timeoutMs) and serving.
    void serveOnce(int timeoutMs);

private:
    struct Connection {
        int fd = -1;
        Session session;
        LineSplitter splitter;
        std::string output;
        std::int64_t lastHeard = 0;
        bool closing = false; // close once output is written
        bool dead = false;
    };

    void accept();
    void readFrom(Connection& c);
    void writeTo(Connection& c);
    void closeConnection(Connection& c);

    Service& service_;
    int listenFd_ = -1;
    std::uint16_t port_ = 0;
    std::list<Connection> connections_;
};

} // namespace hm::server

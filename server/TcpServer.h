#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <list>
#include <string>

#include "server/LogLimiter.h"
#include "server/Protocol.h"
#include "server/Session.h"

namespace hm::server {

class Service;

// Serves the line protocol on a loopback TCP port: one thread, non-blocking sockets, poll().
// Every connection gets its turn: each turn reads a bounded amount from each and serves their
// waiting lines one at a time in rotation, for a bounded time, so no client holds up the others.
// Connections that break the framing (a line past the limit), do not finish their handshake in
// time, send a line too slowly, go silent for too long or stop reading what they are sent are
// closed.
class TcpServer {
public:
    static constexpr std::size_t kMaxPendingOutputBytes = 8u * 1024u * 1024u;

    struct Limits {
        std::size_t maxConnections = 256;
        // Connections still in their handshake (hello and auth). A new one past this, or past
        // maxConnections, closes the oldest of them, so they never crowd out the players.
        std::size_t maxHandshaking = 64;
        int handshakeMs = 5000;  // from connecting to the end of auth
        int lineMs = 30000;      // from the first byte of a line to its newline
        int idleMs = 120000;     // silence (the client's heartbeat comes every few seconds)
        // Per connection and turn: bytes read, and lines waiting before it is read no further.
        std::size_t readBytesPerTurn = 64u * 1024u;
        std::size_t maxQueuedLines = 64;
        int turnBudgetMs = 20; // serving lines in one turn; what is left waits for the next
    };

    explicit TcpServer(Service& service) : TcpServer(service, Limits{}) {}
    TcpServer(Service& service, const Limits& limits) : service_(service), limits_(limits) {}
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
        std::deque<std::string> lines; // received, not served yet
        std::string output;
        std::int64_t openedAt = 0;      // ms
        std::int64_t lastHeard = 0;     // ms
        std::int64_t lineStartedAt = 0; // ms: the first byte of the line not complete yet
        bool lineTooLong = false;       // answer and close once the lines before it are served
        bool inputEnded = false;        // the client closed its side: serve what came, then close
        bool closing = false;           // close once output is written
        bool dead = false;
    };

    void accept();
    // Closes the connection in its handshake that has waited longest; false when there is none.
    bool evictOldestHandshake();
    void readFrom(Connection& c);
    void serveLines();
    void writeTo(Connection& c);
    void enforceLimits(Connection& c, std::int64_t nowMs);
    void closeConnection(Connection& c);
    void logLimited(LogLimiter& limiter, const std::string& message);

    Service& service_;
    Limits limits_;
    int listenFd_ = -1;
    std::uint16_t port_ = 0;
    std::list<Connection> connections_;
    LogLimiter refusedLog_;
    LogLimiter timeoutLog_;
};

} // namespace hm::server

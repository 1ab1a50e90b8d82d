/*
 * Runs one poll-driven loop that turns bytes from loopback sockets into request lines, hands them
 * to the service and sends its replies back. A turn reads the ready sockets, accepts newcomers,
 * serves queued lines, ticks the service, then writes output and applies the limits. The steps
 * share the connection list: closing a connection marks its entry dead, and serveOnce drops dead
 * entries at its end, so references and poll positions hold until then. listen must succeed before
 * serving starts, and nothing here takes a lock, so the calls belong on one thread.
 */
#include "server/TcpServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "engine/app/Debug.h"
#include "server/Service.h"

namespace hm::server {
namespace {

// The steady clock does not jump when the system time is set, so the difference of two readings is
// a true duration. A single reading has no calendar meaning.
std::int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Adds the flag to those already set instead of replacing them. The listening socket needs it
// because accept() loops until accept4 fails: on a blocking socket that loop would hang once the
// backlog is empty.
bool setNonBlocking(int fd) {
    int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

} // namespace

TcpServer::~TcpServer() {
    // Goes through closeConnection so that the service hears of each session's end; the service,
    // held by reference, must therefore outlive the server.
    for (auto& c : connections_) closeConnection(c);
    if (listenFd_ >= 0) ::close(listenFd_);
}

bool TcpServer::listen(std::uint16_t port, std::string* error) {
    // errno is turned into text before close, which may overwrite it. Setting listenFd_ back to -1
    // keeps the destructor from closing the same number again.
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + std::strerror(errno);
        if (listenFd_ >= 0) ::close(listenFd_);
        listenFd_ = -1;
        return false;
    };
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) return fail("cannot create socket");
    int yes = 1;
    // A restarted server must get its port back while old connections linger in TIME_WAIT.
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK); // the protocol is plain text: loopback only
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return fail("cannot bind 127.0.0.1:" + std::to_string(port));
    if (::listen(listenFd_, 64) != 0) return fail("cannot listen");
    if (!setNonBlocking(listenFd_)) return fail("cannot make the socket non-blocking");
    // With port 0 the system picks the port during bind, so the address is read back to let port()
    // report the real one.
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    return true;
}

void TcpServer::run(const std::atomic<bool>& stop) {
    while (!stop.load()) serveOnce(200);
}

void TcpServer::serveOnce(int timeoutMs) {
    bool linesWaiting = false;
    // The listener sits at index 0 and the connections follow in list order from index 1. The list
    // must not gain, lose or reorder entries until the results have been matched up below.
    std::vector<pollfd> fds;
    fds.push_back({listenFd_, POLLIN, 0});
    for (auto& c : connections_) {
        short events = 0;
        // A connection with enough lines waiting is not read: the client's sends back up instead.
        if (!c.closing && !c.inputEnded && c.lines.size() < limits_.maxQueuedLines) events |= POLLIN;
        if (!c.output.empty()) events |= POLLOUT;
        linesWaiting = linesWaiting || (!c.closing && !c.lines.empty());
        fds.push_back({c.fd, events, 0});
    }
    // Lines left from an earlier turn have already been read off their sockets and would not wake
    // poll, so it only looks and does not wait.
    int n = ::poll(fds.data(), fds.size(), linesWaiting ? 0 : timeoutMs);
    if (n < 0 && errno != EINTR) {
        Debug::logError(std::string("back-end server: poll failed: ") + std::strerror(errno));
        return;
    }
    std::size_t i = 1;
    for (auto& c : connections_) {
        // After a timeout or an interrupted wait there are no events to act on, but the turn goes
        // on so that queued lines, the service's tick and the time limits still get their share.
        short re = n > 0 ? fds[i].revents : 0;
        ++i;
        // Hang-ups and errors also go through recv, which hands over data that arrived earlier
        // before it reports the end or the failure.
        if (re & (POLLIN | POLLHUP | POLLERR)) readFrom(c);
        if (!c.dead && (re & POLLOUT)) writeTo(c);
    }
    if (n > 0 && (fds[0].revents & POLLIN)) accept();
    serveLines();
    // Tournament rooms whose time is up send their results (and push them to who is here).
    service_.tick();

    std::int64_t now = steadyMs();
    for (auto& c : connections_) {
        if (c.dead) continue;
        // Pushed lines for this session (another device took its account...).
        while (!c.session.outbox.empty()) {
            c.output += c.session.outbox.front();
            c.output += '\n';
            c.session.outbox.pop_front();
        }
        // Writes at once without waiting for POLLOUT; whatever the socket does not take stays in
        // output and makes the next turn ask for POLLOUT. The size limit then counts only bytes
        // the socket would not accept.
        if (!c.output.empty()) writeTo(c);
        if (!c.dead) enforceLimits(c, now);
    }
    connections_.remove_if([](const Connection& c) { return c.dead; });
}

// The first matching rule wins. The handshake and line clocks do not restart when more bytes
// trickle in: with the default 30000 ms, a line begun at 10000 is cut off once now passes 40000.
// The idle rule spares a connection whose lines still wait for service, and the last rule is the
// orderly end, reached when all output is written.
void TcpServer::enforceLimits(Connection& c, std::int64_t now) {
    if (c.output.size() > kMaxPendingOutputBytes) {
        logLimited(timeoutLog_, "back-end server: closing a connection that does not read its replies");
        closeConnection(c);
    } else if (!c.session.authenticated && now - c.openedAt > limits_.handshakeMs) {
        logLimited(timeoutLog_, "back-end server: closing a connection that did not finish its handshake in time");
        closeConnection(c);
    } else if (c.splitter.buffered() > 0 && !c.inputEnded && now - c.lineStartedAt > limits_.lineMs) {
        logLimited(timeoutLog_, "back-end server: closing a connection that sends its line too slowly");
        closeConnection(c);
    } else if (now - c.lastHeard > limits_.idleMs && c.lines.empty()) {
        closeConnection(c);
    } else if ((c.closing || (c.inputEnded && c.lines.empty())) && c.output.empty()) {
        closeConnection(c);
    }
}

bool TcpServer::evictOldestHandshake() {
    Connection* oldest = nullptr;
    for (auto& c : connections_)
        if (!c.dead && !c.session.authenticated && (!oldest || c.openedAt < oldest->openedAt)) oldest = &c;
    if (!oldest) return false;
    closeConnection(*oldest);
    return true;
}

void TcpServer::accept() {
    while (true) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        // Counted afresh for each newcomer, since the previous pass may have added or evicted one.
        // Dead entries are still in the list but take no place.
        std::size_t live = 0, handshaking = 0;
        for (const auto& c : connections_) {
            if (c.dead) continue;
            ++live;
            if (!c.session.authenticated) ++handshaking;
        }
        // A newcomer may take the place of one still in its handshake, never of a player.
        if (handshaking >= limits_.maxHandshaking || live >= limits_.maxConnections) {
            if (evictOldestHandshake()) {
                logLimited(refusedLog_, "back-end server: too many connections in their handshake; closed the oldest");
            } else {
                logLimited(refusedLog_, "back-end server: too many connections, refusing one");
                ::close(fd);
                continue;
            }
        }
        int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        Connection& c = connections_.emplace_back();
        c.fd = fd;
        c.openedAt = c.lastHeard = steadyMs();
        service_.open(c.session);
    }
}

void TcpServer::readFrom(Connection& c) {
    char buf[16384];
    // The budget caps one turn's reading: at the default 65536 bytes, four full buffers of 16384
    // use it up and the rest stays in the socket for the next turn.
    std::size_t budget = limits_.readBytesPerTurn;
    while (!c.dead && !c.inputEnded && budget > 0 && c.lines.size() < limits_.maxQueuedLines) {
        ssize_t got = ::recv(c.fd, buf, std::min(sizeof buf, budget), 0);
        if (got == 0) {
            // The client will send nothing more, but may still read: its replies go out first.
            c.inputEnded = true;
            return;
        }
        if (got < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            if (errno == EINTR) continue;
            closeConnection(c);
            return;
        }
        budget -= static_cast<std::size_t>(got);
        if (c.closing || c.lineTooLong) continue; // drain and ignore
        std::int64_t now = steadyMs();
        c.lastHeard = now;
        // Noted before feed changes the splitter. If "a" was open and "b", a newline and "c"
        // arrive, "ab" is completed and the clock restarts for "c".
        bool lineWasOpen = c.splitter.buffered() > 0;
        std::size_t before = c.lines.size();
        std::vector<std::string> lines;
        bool fine = c.splitter.feed(std::string_view(buf, static_cast<std::size_t>(got)), lines);
        for (auto& line : lines) c.lines.push_back(std::move(line));
        // A line that was open keeps its start unless it was completed by these bytes.
        if (!lineWasOpen || c.lines.size() > before) c.lineStartedAt = now;
        if (!fine) c.lineTooLong = true;
    }
}

void TcpServer::serveLines() {
    auto started = std::chrono::steady_clock::now();
    auto budget = std::chrono::milliseconds(limits_.turnBudgetMs);
    // One line of each connection in turn, until none waits or the turn's time is used up; the
    // next turn goes on with the connection after the last one served.
    bool served = true;
    bool outOfTime = false;
    auto next = connections_.begin();
    while (served && !outOfTime) {
        served = false;
        for (auto it = connections_.begin(); it != connections_.end(); ++it) {
            Connection& c = *it;
            if (c.dead || c.closing || c.lines.empty()) continue;
            std::string line = std::move(c.lines.front());
            c.lines.pop_front();
            for (const auto& reply : service_.handleLine(c.session, line)) {
                c.output += reply;
                c.output += '\n';
            }
            if (c.session.closeRequested) {
                c.closing = true;
                c.lines.clear();
            }
            served = true;
            next = std::next(it);
            // Checked after a line is served, so a turn always makes progress, and one slow
            // request can overrun the budget.
            if (std::chrono::steady_clock::now() - started >= budget) {
                outOfTime = true;
                break;
            }
        }
    }
    // With connections A, B, C, D and the time used up after B, the list becomes C, D, A, B.
    // Splicing moves the nodes themselves, so no Connection is copied.
    if (outOfTime) connections_.splice(connections_.end(), connections_, connections_.begin(), next);
    // Waits until the connection's queue is empty, so the error follows the replies to the lines
    // that came before the oversized one.
    for (auto& c : connections_) {
        if (c.dead || c.closing || !c.lineTooLong || !c.lines.empty()) continue;
        Debug::logWarning("back-end server: a request line exceeded " + std::to_string(Protocol::kMaxLineBytes) +
                          " bytes; closing the connection");
        c.output += Json::dump(Protocol::errorReply(0, Protocol::kErrTooLarge, "request line too long"));
        c.output += '\n';
        c.closing = true;
    }
}

void TcpServer::writeTo(Connection& c) {
    while (!c.output.empty()) {
        // MSG_NOSIGNAL makes a vanished peer show up as an error here; the default SIGPIPE would
        // end the process.
        ssize_t sent = ::send(c.fd, c.output.data(), c.output.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            if (errno == EINTR) continue;
            closeConnection(c);
            return;
        }
        c.output.erase(0, static_cast<std::size_t>(sent));
    }
}

// The dead flag makes a second call harmless, so the service is told and the descriptor closed
// once. The entry stays in the list because callers may be iterating over it.
void TcpServer::closeConnection(Connection& c) {
    if (c.dead) return;
    service_.close(c.session);
    ::close(c.fd);
    c.fd = -1;
    c.dead = true;
}

void TcpServer::logLimited(LogLimiter& limiter, const std::string& message) {
    std::uint64_t heldBack = 0;
    if (limiter.allow(steadyMs() / 1000, &heldBack))
        Debug::logWarning(message + (heldBack ? " (" + std::to_string(heldBack) + " more such events not logged)" : ""));
}

} // namespace hm::server

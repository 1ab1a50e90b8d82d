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

#include <vector>

#include "engine/app/Debug.h"
#include "server/Service.h"

namespace hm::server {
namespace {

bool setNonBlocking(int fd) {
    int flags = fcntl(fd, F_GETFL, 0);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

} // namespace

TcpServer::~TcpServer() {
    for (auto& c : connections_) closeConnection(c);
    if (listenFd_ >= 0) ::close(listenFd_);
}

bool TcpServer::listen(std::uint16_t port, std::string* error) {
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
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    return true;
}

void TcpServer::run(const std::atomic<bool>& stop) {
    while (!stop.load()) serveOnce(200);
}

void TcpServer::serveOnce(int timeoutMs) {
    std::vector<pollfd> fds;
    fds.push_back({listenFd_, POLLIN, 0});
    for (auto& c : connections_) {
        short events = c.closing ? 0 : POLLIN;
        if (!c.output.empty()) events |= POLLOUT;
        fds.push_back({c.fd, events, 0});
    }
    int n = ::poll(fds.data(), fds.size(), timeoutMs);
    if (n < 0 && errno != EINTR) {
        Debug::logError(std::string("back-end server: poll failed: ") + std::strerror(errno));
        return;
    }
    std::size_t i = 1;
    for (auto& c : connections_) {
        short re = fds[i++].revents;
        if (re & (POLLIN | POLLHUP | POLLERR)) readFrom(c);
        if (!c.dead && (re & POLLOUT)) writeTo(c);
    }
    if (fds[0].revents & POLLIN) accept();
    // Tournament rooms whose time is up send their results (and push them to who is here).
    service_.tick();

    std::int64_t now = service_.now();
    for (auto& c : connections_) {
        if (c.dead) continue;
        // Pushed lines for this session (another device took its account...).
        while (!c.session.outbox.empty()) {
            c.output += c.session.outbox.front();
            c.output += '\n';
            c.session.outbox.pop_front();
        }
        if (!c.output.empty()) writeTo(c);
        if (c.dead) continue;
        if (c.output.size() > kMaxPendingOutputBytes) {
            Debug::logWarning("back-end server: closing a connection that does not read its replies");
            closeConnection(c);
        } else if (now - c.lastHeard > kIdleTimeoutSeconds) {
            closeConnection(c);
        } else if (c.closing && c.output.empty()) {
            closeConnection(c);
        }
    }
    connections_.remove_if([](const Connection& c) { return c.dead; });
}

void TcpServer::accept() {
    while (true) {
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        if (connections_.size() >= kMaxConnections) {
            Debug::logWarning("back-end server: too many connections, refusing one");
            ::close(fd);
            continue;
        }
        int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        Connection& c = connections_.emplace_back();
        c.fd = fd;
        c.lastHeard = service_.now();
        service_.open(c.session);
    }
}

void TcpServer::readFrom(Connection& c) {
    char buf[65536];
    while (!c.dead) {
        ssize_t got = ::recv(c.fd, buf, sizeof buf, 0);
        if (got == 0) {
            closeConnection(c);
            return;
        }
        if (got < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            if (errno == EINTR) continue;
            closeConnection(c);
            return;
        }
        if (c.closing) continue; // drain and ignore
        c.lastHeard = service_.now();
        std::vector<std::string> lines;
        bool fine = c.splitter.feed(std::string_view(buf, static_cast<std::size_t>(got)), lines);
        for (const auto& line : lines) {
            for (const auto& reply : service_.handleLine(c.session, line)) {
                c.output += reply;
                c.output += '\n';
            }
            if (c.session.closeRequested) break;
        }
        if (!fine) {
            Debug::logWarning("back-end server: a request line exceeded " + std::to_string(Protocol::kMaxLineBytes) +
                              " bytes; closing the connection");
            c.output += Json::dump(Protocol::errorReply(0, Protocol::kErrTooLarge, "request line too long"));
            c.output += '\n';
            c.closing = true;
        }
        if (c.session.closeRequested) c.closing = true;
    }
}

void TcpServer::writeTo(Connection& c) {
    while (!c.output.empty()) {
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

void TcpServer::closeConnection(Connection& c) {
    if (c.dead) return;
    service_.close(c.session);
    ::close(c.fd);
    c.fd = -1;
    c.dead = true;
}

} // namespace hm::server

/*
 * Runs one TCP connection to a loopback server on a worker thread and hands the results to the
 * client as events. open() creates the wake-up pipe and starts run(), which connects and then
 * alternates between reading and writing until the peer, an error or close() ends it. Outgoing
 * text goes from send() through output_ into the worker's own buffer; received lines and state
 * changes go through events_ to poll(). mutex_ guards both shared buffers, while stop_ and the
 * pipe interrupt a waiting worker.
 */
#include "platform/backend/TcpTransport.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/Protocol.h"

namespace hm::platform::backend {

TcpTransport::TcpTransport(std::string host, std::uint16_t port, float connectTimeoutSeconds, std::size_t maxLineBytes)
    : host_(std::move(host)), port_(port), connectTimeout_(connectTimeoutSeconds), maxLineBytes_(maxLineBytes) {}

TcpTransport::~TcpTransport() { close(); }

bool TcpTransport::isLoopbackHost(const std::string& host) {
    if (host == "localhost" || host == "::1") return true;
    in_addr a{};
    if (inet_pton(AF_INET, host.c_str(), &a) == 1) return (ntohl(a.s_addr) >> 24) == 127;
    return false;
}

void TcpTransport::open() {
    // A worker that has ended by itself is still joinable, so after a lost connection close() must
    // run before open() can start a new one.
    if (worker_.joinable()) return;
    // Both ends are non-blocking: the worker can drain the pipe until it is empty, and wake()
    // cannot stall its caller when the pipe is full.
    if (::pipe2(wakePipe_, O_NONBLOCK | O_CLOEXEC) != 0) {
        push(TransportEvent::Kind::Closed, std::string("cannot create a wake-up pipe: ") + std::strerror(errno));
        return;
    }
    // Cleared before the thread starts, because an earlier close() leaves it true and run() would
    // quit at once.
    stop_ = false;
    worker_ = std::thread(&TcpTransport::run, this);
}

void TcpTransport::send(const std::string& line) {
    {
        // Text sent before the connection is up simply waits in output_ until run() reaches its
        // main loop.
        std::lock_guard lock(mutex_);
        output_ += line;
        output_ += '\n';
    }
    wake();
}

void TcpTransport::close() {
    // The order matters: the flag is set before the wake-up so the woken worker sees it, and the
    // join comes before the pipe is closed because the worker still polls it.
    stop_ = true;
    wake();
    if (worker_.joinable()) worker_.join();
    for (int& fd : wakePipe_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    std::lock_guard lock(mutex_);
    // With the worker joined nothing can be added any more, so unsent text and unread events of
    // this connection cannot leak into the next one.
    events_.clear();
    output_.clear();
}

std::vector<TransportEvent> TcpTransport::poll() {
    std::lock_guard lock(mutex_);
    std::vector<TransportEvent> out;
    out.swap(events_);
    return out;
}

void TcpTransport::push(TransportEvent::Kind kind, std::string text, bool fault) {
    std::lock_guard lock(mutex_);
    events_.push_back({kind, std::move(text), fault});
}

void TcpTransport::wake() {
    if (wakePipe_[1] >= 0) {
        char c = 1;
        // A failed write on a full pipe does no harm, since the bytes already in it wake the
        // worker just as well.
        [[maybe_unused]] ssize_t ignored = ::write(wakePipe_[1], &c, 1);
    }
}

void TcpTransport::run() {
    using Clock = std::chrono::steady_clock;
    if (!isLoopbackHost(host_)) {
        push(TransportEvent::Kind::Closed, "refusing to connect to " + host_ + ": only loopback addresses are served");
        return;
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_family = AF_UNSPEC;
    addrinfo* found = nullptr;
    std::string service = std::to_string(port_);
    if (::getaddrinfo(host_.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
        push(TransportEvent::Kind::Closed, "cannot resolve " + host_);
        return;
    }
    int fd = -1;
    std::string lastError = "no address to connect to";
    // One deadline covers all resolved addresses together, not each of them; 2.5 seconds becomes
    // 2500 ms.
    auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<int>(connectTimeout_ * 1000.0f));
    for (addrinfo* ai = found; ai && fd < 0 && !stop_; ai = ai->ai_next) {
        int s = ::socket(ai->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (s < 0) continue;
        if (::connect(s, ai->ai_addr, ai->ai_addrlen) == 0) {
            fd = s;
            break;
        }
        // A non-blocking connect normally reports EINPROGRESS; any other error ends the attempt on
        // this address and moves on to the next.
        if (errno != EINPROGRESS) {
            lastError = std::strerror(errno);
            ::close(s);
            continue;
        }
        // Wait for the connection, waking for close() too.
        while (!stop_) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) {
                lastError = "timed out";
                break;
            }
            pollfd p[2] = {{s, POLLOUT, 0}, {wakePipe_[0], POLLIN, 0}};
            // Waits at most 200 ms per round and never past the deadline: with 450 ms left it
            // waits 200, with 50 left it waits 50.
            int n = ::poll(p, 2, static_cast<int>(std::min<long long>(left, 200)));
            if (n > 0 && (p[0].revents & (POLLOUT | POLLERR | POLLHUP))) {
                // A ready socket only means that the attempt is over; SO_ERROR tells whether it
                // succeeded (0) or why it failed.
                int err = 0;
                socklen_t len = sizeof err;
                ::getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &len);
                if (err == 0) fd = s;
                else lastError = std::strerror(err);
                break;
            }
            if (n > 0 && (p[1].revents & POLLIN)) {
                char drain[64];
                while (::read(wakePipe_[0], drain, sizeof drain) > 0) {
                }
            }
        }
        if (fd < 0) ::close(s);
    }
    ::freeaddrinfo(found);
    // A stop during connecting ends without an event, as close() promises.
    if (stop_) {
        if (fd >= 0) ::close(fd);
        return;
    }
    if (fd < 0) {
        push(TransportEvent::Kind::Closed, "cannot connect to " + host_ + ":" + service + ": " + lastError);
        return;
    }
    // Turns off Nagle's algorithm so that short lines leave at once instead of waiting to be
    // merged.
    int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    push(TransportEvent::Kind::Opened, {});

    server::LineSplitter splitter(maxLineBytes_);
    std::string pending; // taken from output_, not yet written
    std::string closeReason;
    bool fault = false;
    char buf[65536];
    while (!stop_) {
        {
            // The lock is held only to take the text over; polling and sending run without it, so
            // send() never waits for the network.
            std::lock_guard lock(mutex_);
            pending += output_;
            output_.clear();
        }
        // POLLOUT is requested only while something is pending. An idle socket is nearly always
        // writable, so asking every time would make poll return at once and spin the loop.
        pollfd p[2] = {{fd, static_cast<short>(POLLIN | (pending.empty() ? 0 : POLLOUT)), 0}, {wakePipe_[0], POLLIN, 0}};
        int n = ::poll(p, 2, 500);
        // An interrupted poll is no failure: both revents are still 0, so the round does nothing
        // and the loop starts again.
        if (n < 0 && errno != EINTR) {
            closeReason = std::string("poll failed: ") + std::strerror(errno);
            break;
        }
        if (p[1].revents & POLLIN) {
            char drain[64];
            while (::read(wakePipe_[0], drain, sizeof drain) > 0) {
            }
        }
        // Hang-ups and errors also go through recv, which yields any data still buffered before it
        // reports the end or the error code.
        if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            ssize_t got = ::recv(fd, buf, sizeof buf, 0);
            if (got == 0) {
                closeReason = "the server closed the connection";
                break;
            }
            if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                closeReason = std::string("connection lost: ") + std::strerror(errno);
                break;
            }
            if (got > 0) {
                std::vector<std::string> lines;
                bool fine = splitter.feed(std::string_view(buf, static_cast<std::size_t>(got)), lines);
                {
                    // Lines the splitter did produce are queued before its verdict is checked, so
                    // they precede the Closed event.
                    std::lock_guard lock(mutex_);
                    for (auto& l : lines) events_.push_back({TransportEvent::Kind::Line, std::move(l)});
                }
                if (!fine) {
                    closeReason = "rejected a reply line longer than " + std::to_string(maxLineBytes_) +
                                  " bytes; the connection was dropped";
                    fault = true;
                    break;
                }
            }
        }
        if ((p[0].revents & POLLOUT) && !pending.empty()) {
            // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a
            // SIGPIPE, which would by default end the process.
            ssize_t sent = ::send(fd, pending.data(), pending.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                closeReason = std::string("cannot send: ") + std::strerror(errno);
                break;
            }
            // A send may take only part of the text: if 400 of 1000 bytes went out, the other 600
            // stay at the front and leave before anything newer.
            if (sent > 0) pending.erase(0, static_cast<std::size_t>(sent));
        }
    }
    ::close(fd);
    if (!stop_) push(TransportEvent::Kind::Closed, closeReason, fault);
}

} // namespace hm::platform::backend

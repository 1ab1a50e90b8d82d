#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/Transport.h"

namespace hm::platform::backend {

// Reaches `hollowmarch-server` over loopback TCP. One worker thread per connection connects,
// reads and writes; what it learns waits in a locked queue until the client's Tick polls it.
// Only loopback hosts are accepted: the protocol is plain text.
class TcpTransport : public Transport {
public:
    TcpTransport(std::string host, std::uint16_t port, float connectTimeoutSeconds, std::size_t maxLineBytes);
    ~TcpTransport() override;

    void open() override;
    void send(const std::string& line) override;
    void close() override;
    std::vector<TransportEvent> poll() override;
    const char* name() const override { return "tcp"; }

    // "localhost", 127.x.x.x and ::1.
    static bool isLoopbackHost(const std::string& host);

private:
    void run();
    void push(TransportEvent::Kind kind, std::string text, bool fault = false);
    void wake();

    std::string host_;
    std::uint16_t port_;
    float connectTimeout_;
    std::size_t maxLineBytes_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    int wakePipe_[2] = {-1, -1};

    std::mutex mutex_; // guards what follows
    std::vector<TransportEvent> events_;
    std::string output_;
};

} // namespace hm::platform::backend

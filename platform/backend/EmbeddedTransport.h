#pragma once

#include <deque>
#include <memory>

#include "platform/backend/Transport.h"
#include "server/Session.h"

namespace hm::server {
class Service;
}

namespace hm::platform::backend {

// Reaches a service running in this process. Requests are answered at once, but the answers
// wait for the next poll (the next Tick), as they would over a network.
class EmbeddedTransport : public Transport {
public:
    explicit EmbeddedTransport(std::shared_ptr<server::Service> service) : service_(std::move(service)) {}
    ~EmbeddedTransport() override { close(); }

    void open() override;
    void send(const std::string& line) override;
    void close() override;
    std::vector<TransportEvent> poll() override;
    const char* name() const override { return "embedded"; }

    // The service as an operator stops and starts it: while stopped, open connections drop at
    // their next poll (answers not yet delivered are lost, as with a service that went away) and
    // new ones are refused. Its storage stays as it was.
    static void setServiceStopped(bool stopped);
    static bool serviceStopped();

private:
    void drainOutbox();

    std::shared_ptr<server::Service> service_;
    std::unique_ptr<server::Session> session_;
    std::deque<TransportEvent> events_;
};

} // namespace hm::platform::backend

/*
 * Carries the client's lines to a service in the same process by direct calls, and turns what
 * comes back into queued events. A live session_ is what marks the connection as open, so sending
 * without one does nothing. Replies and lines from the session's outbox join one queue, which poll
 * empties in order.
 */
#include "platform/backend/EmbeddedTransport.h"

#include "server/Service.h"

namespace hm::platform::backend {

namespace {
bool& stoppedFlag() {
    static bool stopped = false;
    return stopped;
}
} // namespace

void EmbeddedTransport::setServiceStopped(bool stopped) { stoppedFlag() = stopped; }
bool EmbeddedTransport::serviceStopped() { return stoppedFlag(); }

void EmbeddedTransport::open() {
    if (session_) return;
    if (!service_) {
        events_.push_back({TransportEvent::Kind::Closed, "the embedded service is not available"});
        return;
    }
    if (serviceStopped()) {
        events_.push_back({TransportEvent::Kind::Closed, "the embedded service is stopped"});
        return;
    }
    session_ = std::make_unique<server::Session>();
    service_->open(*session_);
    events_.push_back({TransportEvent::Kind::Opened, {}});
}

void EmbeddedTransport::send(const std::string& line) {
    if (!session_) return;
    for (auto& reply : service_->handleLine(*session_, line)) events_.push_back({TransportEvent::Kind::Line, std::move(reply)});
    // Replies are queued first, so lines the service put in the outbox while handling this request
    // arrive after its answer.
    drainOutbox();
    // Checked last, so the final replies still reach the caller ahead of the Closed event.
    if (session_->closeRequested) {
        service_->close(*session_);
        session_.reset();
        events_.push_back({TransportEvent::Kind::Closed, "the service closed the connection", true});
    }
}

void EmbeddedTransport::drainOutbox() {
    if (!session_) return;
    while (!session_->outbox.empty()) {
        events_.push_back({TransportEvent::Kind::Line, std::move(session_->outbox.front())});
        session_->outbox.pop_front();
    }
}

void EmbeddedTransport::close() {
    if (!session_) return;
    service_->close(*session_);
    session_.reset();
    // A close asked for by the caller drops undelivered events and queues no Closed event.
    events_.clear();
}

std::vector<TransportEvent> EmbeddedTransport::poll() {
    if (session_ && serviceStopped()) {
        service_->close(*session_);
        session_.reset();
        events_.clear();
        events_.push_back({TransportEvent::Kind::Closed, "the embedded service stopped"});
    }
    // The service has no thread of its own here: the frame gives it its turn for clock work.
    if (session_) service_->tick();
    // Runs after the service's turn, so lines produced by the clock work go out in this same poll.
    drainOutbox();
    std::vector<TransportEvent> out(std::make_move_iterator(events_.begin()), std::make_move_iterator(events_.end()));
    events_.clear();
    return out;
}

} // namespace hm::platform::backend

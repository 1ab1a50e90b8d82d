#pragma once

#include <string>
#include <vector>

namespace hm::platform::backend {

struct TransportEvent {
    enum class Kind { Opened, Line, Closed };
    Kind kind = Kind::Line;
    std::string text; // the line, or why the connection closed
    bool fault = false; // closed because the other end broke the protocol (logged as an error)
};

// One connection to the service. open() starts connecting; what happens arrives through poll(),
// which the client calls from Tick only, so nothing reaches the game from another thread.
// close() ends the connection without a Closed event.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void open() = 0;
    virtual void send(const std::string& line) = 0;
    virtual void close() = 0;
    virtual std::vector<TransportEvent> poll() = 0;
    virtual const char* name() const = 0;
};

} // namespace hm::platform::backend

#pragma once

namespace hm::game {

// The state of one mission run: never saved. Its counters arrive with the mission run.
class SessionData {
public:
    void reset() { *this = SessionData{}; }
};

} // namespace hm::game

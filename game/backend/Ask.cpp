/*
 * Runs the life of a request: it gets an id, StartExecution makes the derived class's call, and a
 * later reply ends in MarkAsFinished. Waiting routines poll keepWaiting, while subscribers are
 * called directly from MarkAsFinished.
 */
#include "game/backend/Ask.h"

#include "engine/app/Debug.h"

namespace hm::game {

Ask::Ask() : askId_(GenerateAskID()) {}

// Counts up before returning, so ids run 1, 2, 3 from the initial 0.
std::uint32_t Ask::GenerateAskID() { return ++LastAskID; }

Ask& Ask::StartExecution() {
    // Set before the call, so a reply arriving inside OnExecutionStart already finds the request
    // started.
    startedExecution_ = true;
    OnExecutionStart();
    return *this;
}

bool Ask::keepWaiting() const {
    if (!startedExecution_)
        Debug::logError("Waiting for ask before Execution has been started! It will probably never finish...");
    return !isFinished_;
}

void Ask::MarkAsFinished() {
    isFinished_ = true;
    if (OnFinished.empty()) return;
    // Subscribers added from now on are never called: the list is taken as it is.
    Event<Ask&> subscribers = OnFinished;
    // Cleared before invoking, so a handler that changes OnFinished does not alter the list being
    // run.
    OnFinished.clear();
    try {
        subscribers.invoke(*this);
    } catch (const std::exception& e) {
        Debug::logError("Serious error encountered while processing QUOR ask. Preventing exception from crashing the game.");
        Debug::logError(std::string("in a finished handler of ") + askName() + " " + std::to_string(askId_));
        Debug::logException(e);
    } catch (...) {
        Debug::logError("Serious error encountered while processing QUOR ask. Preventing exception from crashing the game.");
        Debug::logError(std::string("in a finished handler of ") + askName() + " " + std::to_string(askId_));
        Debug::logError("unknown exception");
    }
}

} // namespace hm::game

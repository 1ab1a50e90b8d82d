#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// The start of a campaign mission from either map screen's popup: guarded against a running
// transition, the connectivity and back-end checks, the run prepared by the popup, the move to
// "Game", the count, the report and the save. The popups differ only in `prepareRun`.
class MapMissionStart {
public:
    static constexpr float kRetryDelaySeconds = 0.1f;

    // What happened to one attempt.
    enum class Outcome { Transitioning, NoConnectionPopup, BackEndError, Started };

    // `retry` is what the no-connection popup's retry button calls.
    static Outcome run(const std::function<void()>& prepareRun, Callback<> retry);

    // The retry routine the popups start: one real-time wait, then `attempt` again from its first step.
    static Coroutine retryAfterDelay(std::function<void()> attempt);
};

} // namespace hm::game

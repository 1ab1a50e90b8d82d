#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// The live-event service of the menu scene. Only what the back-end manager calls exists so far:
// the throttled tournament request, which for now raises onEventRequestAction after its delay;
// reading the tournament list and the live events comes with the live-event screens.
class LiveEventsController : public Behaviour {
    HM_COMPONENT(LiveEventsController)

public:
    static constexpr std::int64_t kSecondsBetweenRequests = 10;

    // The service of the current scene, looked up on first use and cached; none without one.
    static LiveEventsController* Instance();

    // Raised when the tournament list is requested.
    Event<> onEventRequestAction;

    // When the game clock has reached the next allowed time: marks a request in progress, sets
    // the next allowed time and requests the list after `delaySeconds` of real time.
    void RequestTournaments(float delaySeconds);
    bool isRequestInProgress() const { return _requestInProgress; }
    int requestCount() const { return _requests; }

protected:
    void onDestroy() override;

private:
    Coroutine requestAfter(float delaySeconds);

    std::int64_t _nextRequestTimestamp = 0;
    bool _requestInProgress = false;
    int _requests = 0;
};

} // namespace hm::game

/*
 * Every frame reads the seconds left in the current event and passes them to the mask timer, while
 * _shown remembers the last state so that labels are hidden and the holder switched only when an
 * event appears or ends.
 */
#include "game/liveevents/LiveEventEndTimer.h"

#include "game/liveevents/LiveEventsController.h"

namespace hm::game {

void LiveEventEndTimer::update() {
    LightweightMaskTimer* shown = timer.get();
    if (!shown) return;
    shown->InitializeIfNotInitialized();
    LiveEventsController* live = LiveEventsController::Instance();
    // Zero seconds still counts as an event; no controller or no event gives -1.
    const std::int64_t remaining = live && live->GetCurrentEvent() ? live->GetRemainingTimeOfCurrentEvent() : -1;
    const bool hasEvent = remaining >= 0;
    if (hasEvent) {
        // A new event after none: the mask decides again which labels show.
        if (!_shown) shown->ChangeMask(shown->timerMask);
        shown->SetTime(static_cast<float>(remaining));
    } else if (_shown) {
        shown->HideAllTimerElements();
    }
    if (hasEvent != _shown)
        if (GameObject* holder = hideWithoutEvent.get()) holder->setActive(hasEvent);
    _shown = hasEvent;
}

} // namespace hm::game

/*
 * Registers its own object with the live-event controller on waking, if there is one.
 */
#include "game/liveevents/AddSelfToObjectsToHide.h"

#include "game/liveevents/LiveEventModeController.h"

namespace hm::game {

void AddSelfToObjectsToHide::awake() {
    if (LiveEventModeController* controller = LiveEventModeController::Instance()) controller->AddObjectToHide(gameObject());
}

} // namespace hm::game

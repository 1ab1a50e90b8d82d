/*
 * Relays drags to a target object, one drag step per gesture: the first accepted onDrag sets
 * suspendDrag, and onEndDrag clears it for the next gesture.
 */
#include "game/menus/widgets/DragSender.h"

#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/GameData.h"

namespace hm::game {

namespace {
bool tutorialCompleted() {
    GameData* data = GameData::Instance();
    return data && data->isTutorialCompleted();
}
} // namespace

// "OnDrag" and "OnEndDrag" reach every drag handler on the target, as a message would.
void DragSender::onDrag(PointerEventData& eventData) {
    if (suspendDrag || !tutorialCompleted()) return;
    // Set before the target is checked, so a missing or inactive target uses up the gesture too.
    suspendDrag = true;
    if (target && target->activeInHierarchy())
        ExecuteEvents::execute<IDragHandler>(target.get(), [&](IDragHandler& h) { h.onDrag(eventData); });
}

void DragSender::onEndDrag(PointerEventData& eventData) {
    if (target && target->activeInHierarchy())
        ExecuteEvents::execute<IEndDragHandler>(target.get(), [&](IEndDragHandler& h) { h.onEndDrag(eventData); });
    suspendDrag = false;
}

} // namespace hm::game

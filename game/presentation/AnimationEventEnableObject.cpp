/*
 * Listens for the AnimationEvent message and sets each matching pair's object to the pair's
 * Activate value.
 */
#include "game/presentation/AnimationEventEnableObject.h"

namespace hm::game {

void AnimationEventEnableObject::awake() {
    registerMessage("AnimationEvent", [this](const std::string& p) { AnimationEvent(p); });
}

void AnimationEventEnableObject::AnimationEvent(const std::string& param) {
    for (const AnimationEventObjectEnablePair& pair : AnimationEventToObjectEnableCalls) {
        // An unnamed pair would otherwise match an event with empty text.
        if (!pair.ObjectToEnableOnAnimationEvent || pair.AnimationEventName.empty()) continue;
        if (pair.AnimationEventName == param) pair.ObjectToEnableOnAnimationEvent->setActive(pair.Activate);
    }
}

} // namespace hm::game

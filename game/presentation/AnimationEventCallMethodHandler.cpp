/*
 * Listens for the AnimationEvent message from awake on and invokes the matching pairs in list
 * order.
 */
#include "game/presentation/AnimationEventCallMethodHandler.h"

namespace hm::game {

void AnimationEventCallMethodHandler::awake() {
    registerMessage("AnimationEvent", [this](const std::string& p) { AnimationEvent(p); });
}

void AnimationEventCallMethodHandler::AnimationEvent(const std::string& param) {
    // Index loop: a call may add pairs.
    for (std::size_t i = 0; i < AnimationEventToMethodCalls.size(); ++i) {
        // Without this, an event with empty text would fire every unnamed pair.
        if (AnimationEventToMethodCalls[i].AnimationEventName.empty()) continue;
        if (AnimationEventToMethodCalls[i].AnimationEventName != param) continue;
        AnimationEventToMethodCalls[i].MethodToCallOnAnimationEvent.invoke();
    }
}

} // namespace hm::game

/*
 * Binds three animation event names to empty handlers on waking, so clips that send them find a
 * receiver.
 */
#include "game/core/DummyAnimationEvent.h"

namespace hm::game {

void DummyAnimationEvent::awake() {
    registerMessage("AnimationEvent", [this](const std::string& p) { AnimationEvent(p); });
    registerInvokable("AttackStartEvent", [this] { AttackStartEvent(); });
    registerInvokable("AttackEndEvent", [this] { AttackEndEvent(); });
}

} // namespace hm::game

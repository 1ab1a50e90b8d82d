/*
 * Rolls a chance on each ChangeIdleAnimation call and, on a hit, fires an animator trigger; awake
 * registers the method so it can be called by name.
 */
#include "game/presentation/RandomIdleAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

namespace hm::game {

int RandomIdleAnimation::ChangeAnimationId() {
    // Hashed once, on the first call, then reused.
    static const int id = Animator::stringToHash("ChangeAnimation");
    return id;
}

void RandomIdleAnimation::awake() {
    registerInvokable("ChangeIdleAnimation", [this] { ChangeIdleAnimation(); });
}

void RandomIdleAnimation::start() { animator = getComponent<Animator>(); }

void RandomIdleAnimation::ChangeIdleAnimation() {
    if (Random::value() <= changePercent && animator) animator->setTrigger(ChangeAnimationId());
}

} // namespace hm::game

/*
 * Each enable starts an endless coroutine that waits a random time, then plays a random clip by
 * name.
 */
#include "game/menus/animations/RandomAnimationPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"

namespace hm::game {

void RandomAnimationPlayer::start() { animationComponent = gameObject()->getComponent<Animation>(); }

void RandomAnimationPlayer::onEnable() { startCoroutine(playRandomly()); }

Coroutine RandomAnimationPlayer::playRandomly() {
    for (;;) {
        co_await waitForSeconds(Random::range(2.0f, 5.0f));
        // Looked up again when still missing, so an animation added after start is picked up on a
        // later round.
        if (!animationComponent) animationComponent = gameObject()->getComponent<Animation>();
        if (animationComponent && !AnimationClips.empty())
            animationComponent->play(AnimationClips[static_cast<std::size_t>(
                Random::range(0, static_cast<int>(AnimationClips.size())))]);
    }
}

} // namespace hm::game

/*
 * Writes Speed into each Animation state on awake; without an Animation it does nothing.
 */
#include "game/presentation/AnimationSpeed.h"

#include "engine/core/GameObject.h"
#include "engine/animation/Animation.h"

namespace hm::game {

void AnimationSpeed::awake() {
    if (auto* animation = getComponent<Animation>())
        for (AnimationState& state : animation->states()) state.speed = Speed;
}

} // namespace hm::game

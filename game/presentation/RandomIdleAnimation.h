#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

// Now and then switches an idle animation to a variation, on an event of the idle clip.
class RandomIdleAnimation : public Behaviour {
    HM_COMPONENT(RandomIdleAnimation)

public:
    // Probability, 0..1, that an idle event fires the variation.
    float changePercent = 0.0f;
    Ref<Animator> animator;

    static int ChangeAnimationId();

    void ChangeIdleAnimation();

    void awake() override;
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

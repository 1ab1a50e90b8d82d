#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Slows (or speeds) every legacy clip of its object once, when it wakes.
class AnimationSpeed : public Behaviour {
    HM_COMPONENT(AnimationSpeed)

public:
    float Speed = 0.1f;

    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Receives the animation events of shared clips on models that have nothing to do on them, so the
// clips can be reused on display models without a real receiver.
class DummyAnimationEvent : public Behaviour {
    HM_COMPONENT(DummyAnimationEvent)

public:
    void AnimationEvent(const std::string& /*param*/) {}
    void AttackStartEvent() {}
    void AttackEndEvent() {}

    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

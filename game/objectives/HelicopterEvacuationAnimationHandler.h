#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Added at run time to whoever the helicopter comes for (the hero, or an escorted person): puts a
// melee weapon away, stops the mover, calls the pooled helicopter down onto the spot and plays the
// pick-up; for the hero it also hands over the helicopter's animator, frames the action-shot
// camera and freezes his body.
class HelicopterEvacuationAnimationHandler : public Behaviour {
    HM_COMPONENT(HelicopterEvacuationAnimationHandler)

public:
    // The hero animator's trigger "HelicopterPickup".
    static const int HelicopterPickup;
    static constexpr float kActionShotOffset = 15.0f;
    static constexpr float kAnimatorHeadStart = 0.15f;

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

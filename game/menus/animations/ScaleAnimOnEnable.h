#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

namespace hm::game {

// Pops its object in from a larger scale each time it is shown; runs on real time so popups pop
// while the game is paused.
class ScaleAnimOnEnable : public Behaviour {
    HM_COMPONENT(ScaleAnimOnEnable)

public:
    float endScale = 1.5f;  // the scale it starts from
    tween::TweenPtr scaleTween;

    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

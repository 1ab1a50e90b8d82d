#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace hm::game {

// The press animation of a button: its target shrinks to 75 % and grows back, each half over
// tweenTime. A delayed button on the same object clicks after tweenWait of the whole animation.
class ButtonTween : public Behaviour {
    HM_COMPONENT(ButtonTween)

public:
    Ref<GameObject> tweenTarget;
    float tweenTime = 0.15f;
    float tweenWait = 0.5f;

    void tweenButton();

protected:
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace hm::game {

// Shows an object while the hero stands in this trigger (an objective's area highlight), with
// extra actions on entering, leaving and on being switched off.
class ActivateObjectOnTrigger : public Behaviour {
    HM_COMPONENT(ActivateObjectOnTrigger)

public:
    Ref<GameObject> TargetObject;
    UiEvent<> AdditionalOnTriggerEnterEvent;
    UiEvent<> AdditionalOnTriggerExitEvent;
    UiEvent<> AdditionOnDisableEvent;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

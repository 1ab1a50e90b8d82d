#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace hm {
class Collider;
}

namespace hm::game {

// A trigger volume inside an objective template: runs its lists when the hero enters it, when he
// leaves it and when the component is switched off. Entries are authored on the template;
// listeners can be added at run time.
class ActivateObjectOnTrigger : public Behaviour {
    HM_COMPONENT(ActivateObjectOnTrigger)

public:
    UiEvent<> onTriggerEnterCallbacks;
    UiEvent<> onTriggerExitCallbacks;
    UiEvent<> onDisableCallbacks;

protected:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    static bool isHero(const Collider& other);
};

} // namespace hm::game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/HealthBarElement.h"

namespace hm::game {

// On an actor: when the actor is created it takes a new heads-up element from the mission
// coordinator and wires its parts to the actor's components (the health bar to its health, the
// timer to a placed gear item). The element follows the actor and is switched off and on with
// this component.
class HealthBarAssigner : public Behaviour {
    HM_COMPONENT(HealthBarAssigner)

public:
    bool ShowHealth = true;

    HealthBarElement* element() const { return _element.get(); }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Ref<HealthBarElement> _element;
};

} // namespace hm::game

#include "game/mission/ActivateObjectOnTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace hm::game {

bool ActivateObjectOnTrigger::isHero(const Collider& other) {
    const GameObject* go = other.gameObject();
    return go && go->compareTag("Player");
}

void ActivateObjectOnTrigger::onTriggerEnter(Collider& other) {
    if (isHero(other)) onTriggerEnterCallbacks.invoke();
}

void ActivateObjectOnTrigger::onTriggerExit(Collider& other) {
    if (isHero(other)) onTriggerExitCallbacks.invoke();
}

void ActivateObjectOnTrigger::onDisable() { onDisableCallbacks.invoke(); }

} // namespace hm::game

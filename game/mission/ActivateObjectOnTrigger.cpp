/*
 * Switches a target object on and off as the hero enters and leaves the trigger, firing an event
 * after each switch. Being disabled fires only its own event.
 */
#include "game/mission/ActivateObjectOnTrigger.h"

#include "engine/physics/Collider.h"
#include "game/mission/LevelController.h"

namespace hm::game {

namespace {

// Compares game objects, so a collider on a child object of the hero does not count.
bool isHero(const Collider& other) {
    LevelController* level = LevelController::Instance();
    GameObject* hero = level ? level->player.get() : nullptr;
    return hero && other.gameObject() == hero;
}

} // namespace

void ActivateObjectOnTrigger::onTriggerEnter(Collider& other) {
    if (!isHero(other)) return;
    if (TargetObject) TargetObject->setActive(true);
    AdditionalOnTriggerEnterEvent.invoke();
}

void ActivateObjectOnTrigger::onTriggerExit(Collider& other) {
    if (!isHero(other)) return;
    if (TargetObject) TargetObject->setActive(false);
    AdditionalOnTriggerExitEvent.invoke();
}

void ActivateObjectOnTrigger::onDisable() { AdditionOnDisableEvent.invoke(); }

} // namespace hm::game

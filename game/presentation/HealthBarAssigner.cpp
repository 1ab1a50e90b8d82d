/*
 * Takes a heads-up element from the level in awake, connects its parts to the components on the
 * same actor, and afterwards shows or hides it along with this component. Without a level or an
 * element, awake ends early and the enable and disable hooks do nothing.
 */
#include "game/presentation/HealthBarAssigner.h"

#include "engine/core/GameObject.h"
#include "game/combat/HealthHandler.h"
#include "game/combat/PlayerSpawned.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void HealthBarAssigner::awake() {
    LevelController* level = LevelController::Instance();
    HealthBarElement* element = level ? level->requestHealthElement() : nullptr;
    _element = element;
    if (!element) return;
    element->gameObject()->setActive(true);

    GameObject* healthBase = element->healthBase.get();
    auto* health = getComponent<HealthHandler>();
    if (health && ShowHealth && healthBase) {
        healthBase->setActive(true);
        health->healthBarRoot = healthBase;
        HealthBar* bar = element->healthBar.get();
        if (!bar) bar = healthBase->getComponentInChildren<HealthBar>(true);
        if (bar) {
            health->healthBar = bar;
            // The health component may have set itself up before the bar was there.
            if (health->getMaxHealth() > 0) bar->SetMaxHealth(static_cast<float>(health->getMaxHealth()));
            // Set after the maximum, because the bar works out its widths here as health over
            // maximum: 30 of 120 draws a quarter.
            bar->SetActualHealth(health->getHealth());
        }
    } else if (healthBase) {
        healthBase->setActive(false);
    }
    if (GameObject* reload = element->reloadBase.get()) reload->setActive(false);
    if (auto* placed = getComponent<PlayerSpawned>()) {
        placed->durationFillBase = element->timerBase;
        placed->durationFill = element->timerFill;
    }
    if (RectTransform* box = element->textBase.get()) box->gameObject()->setActive(false);
    // An element without an owner switches itself off in its next late update, so the owner is
    // assigned before awake ends.
    element->assignOwner(gameObject());
}

void HealthBarAssigner::onEnable() {
    if (HealthBarElement* element = _element.get()) element->gameObject()->setActive(true);
}

void HealthBarAssigner::onDisable() {
    if (HealthBarElement* element = _element.get()) element->gameObject()->setActive(false);
}

} // namespace hm::game

/*
 * Copies the reference group's alpha every frame while active.
 */
#include "game/menus/animations/SoftEnable.h"

#include "engine/core/GameObject.h"

namespace hm::game {

void SoftEnable::awake() { canvasGroup = gameObject()->getComponent<CanvasGroup>(); }

void SoftEnable::onEnable() {
    // Starting hidden keeps an old alpha from showing before the first update copies the
    // reference.
    if (canvasGroup) canvasGroup->setAlpha(0);
}

void SoftEnable::onDisable() {
    if (canvasGroup) canvasGroup->setAlpha(0);
}

void SoftEnable::update() {
    if (canvasGroup && ReferenceCanvasGroup && gameObject()->activeInHierarchy())
        canvasGroup->setAlpha(ReferenceCanvasGroup->alpha());
}

} // namespace hm::game

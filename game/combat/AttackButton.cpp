/*
 * Turns a held press into one attack() call per frame, which steers the hero's AttackHandler only
 * through its target and its force fire. start() takes that handler from the level's player unless
 * setAttackHandler() supplied one earlier. Without a handler the frames of a press are still
 * counted, but nothing is attacked.
 */
#include "game/combat/AttackButton.h"

#include "game/core/GameData.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void AttackButton::start() {
    if (LevelController* level = LevelController::Instance()) {
        _player = level->player;
        if (GameObject* hero = _player.get(); hero && !_attackHandler) _attackHandler = hero->getComponent<AttackHandler>();
    }
    _button = getComponent<Button>();
    _attackPressed = false;
}

void AttackButton::onPointerDown(PointerEventData& /*eventData*/) {
    if (GameData* data = GameData::Instance()) data->countAttackButtonUse();
    _attackPressed = true;
}

void AttackButton::onPointerUp(PointerEventData& /*eventData*/) {
    _attackPressed = false;
    if (AttackHandler* attack = _attackHandler.get()) attack->setForceFire(false);
}

void AttackButton::onDisable() { _attackPressed = false; }

bool AttackButton::isPressed() const {
    const Button* button = _button.get();
    return _attackPressed && (!button || button->isInteractable());
}

void AttackButton::update() {
    if (isPressed()) attack();
}

void AttackButton::attack() {
    ++_clickCount;
    AttackHandler* attack = _attackHandler.get();
    if (!attack) return;
    if (attack->preventAttacks) {
        attack->setForceFire(false);
        return;
    }
    // A target is kept while the hero is firing and chosen again once the cool-down has run out,
    // so the aim moves to a closer enemy only between shots.
    if (attack->isTargetingAllowed() && (!attack->getTarget() || !attack->isFiring()))
        attack->setTarget(attack->getClosestTarget());
    if (!attack->getTarget()) attack->setForceFire(true);
}

} // namespace hm::game

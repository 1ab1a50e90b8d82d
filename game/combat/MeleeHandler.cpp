/*
 * Adds a damage-over-time variant to the inherited attack. delayedAttack() picks the inherited hit
 * when no effect is assigned, and effectAttack() otherwise. That coroutine only switches the
 * effect on and off; update() reads the effect's active state and deals the damage frame by frame
 * while it shows.
 */
#include "game/combat/MeleeHandler.h"

#include "engine/app/Debug.h"
#include "engine/time/Time.h"

namespace hm::game {

void MeleeHandler::start() {
    AttackHandler::start();
    if (const WeaponSpecs* row = GetSpecs(); row && !row->isMeleeAttack)
        Debug::logError("Assigned a ranged attack for a melee attack handler!");
}

void MeleeHandler::reset() {
    AttackHandler::reset();
    // An effect left on would keep dealing damage through update().
    if (GameObject* effect = dpsEffect.get()) effect->setActive(false);
}

Coroutine MeleeHandler::delayedAttack() {
    if (!dpsEffect) return AttackHandler::delayedAttack();
    return effectAttack();
}

Coroutine MeleeHandler::effectAttack() {
    co_await waitForSeconds(_contactDelay);
    if (!_attackTarget) co_return;
    if (GameObject* effect = dpsEffect.get()) effect->setActive(true);
    co_await waitForSeconds(dpsEffectDuration);
    if (GameObject* effect = dpsEffect.get()) effect->setActive(false);
    attackCallback.invoke();
}

void MeleeHandler::update() {
    AttackHandler::update();
    GameObject* effect = dpsEffect.get();
    GameObject* target = _attackTarget.get();
    if (!effect || !effect->activeSelf() || !target) return;
    // With range 2 and radii of 0.5 each, the reach is 2 * 1.5 + 1 = 4.
    const float reach = getRange() * kEffectReachFactor + _attackTargetColliderRadius + _selfColliderRadius;
    if (Vector3::distance(target->transform()->position(), transform()->position()) >= reach) return;
    HealthHandler* health = _targetHealthHandler.get();
    if (!health) return;
    float rate = getDamage() * dmgModifier;
    // A hit of 30 over 1.5 s becomes 20 per second, or 0.4 in a 0.02 s frame.
    if (dpsEffectDuration != 0.0f) rate /= dpsEffectDuration;
    const WeaponSpecs* row = GetSpecs();
    health->getHit(Vector3::zero(), rate * Time::deltaTime(), row ? row->damageType : DamageType::TYPE_DEFAULT,
                   gameObject(), false, std::string(), WeaponIds::NOT_SET);
}

} // namespace hm::game

/*
 * Passes the projectile's configured effect to the status effect component of whatever it hit.
 */
#include "game/combat/TargetStatusEffect.h"

#include "game/combat/BulletHandler.h"
#include "game/combat/StatusEffectHandler.h"

namespace hm::game {

void TargetStatusEffect::awake() { _bullet = getComponent<BulletHandler>(); }

void TargetStatusEffect::react(GameObject* target) {
    if (!target) return;
    auto* effects = target->getComponent<StatusEffectHandler>();
    if (!effects) return;
    // Looks the bullet up again if awake left no reference; without a bullet the effect is applied
    // with no attacker.
    const BulletHandler* bullet = _bullet ? _bullet.get() : getComponent<BulletHandler>();
    effects->applyStatusEffect(status, duration, dps, bullet ? bullet->getOwner() : nullptr);
}

} // namespace hm::game

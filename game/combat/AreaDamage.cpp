/*
 * Hurts friendly objects around a point, either once through the static damageFriendlies, which
 * other attacks can call without an instance, or repeatedly through a coroutine started on each
 * enable.
 */
#include "game/combat/AreaDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

void AreaDamage::damageFriendlies(Vector3 center, float radius, float damage, GameObject* attacker) {
    LevelInfo* registry = LevelInfo::Instance();
    if (!registry) return;
    // A local list, so the loop does not depend on the registry staying unchanged while hits are
    // dealt.
    const std::vector<ObjectInfo> inside = registry->getObjectsInArea(center, radius);
    for (const ObjectInfo& info : inside) {
        HealthHandler* health = info.healthHandler.get();
        GameObject* target = info.obj.get();
        if (!health || !target || health->type != HealthType::TYPE_FRIENDLY) continue;
        const Vector3 away = target->transform()->position() - center;
        // A target exactly at the centre has no direction and gets no push; others get full force
        // at any distance.
        const Vector3 force = away.sqrMagnitude() > 0.0f ? away.normalized() * kHitForce : Vector3::zero();
        health->getHit(force, damage, DamageType::TYPE_DEFAULT, attacker, false, std::string(), WeaponIds::NOT_SET);
    }
}

void AreaDamage::ScaleEffectOnRadius() {
    // A radius of 4 gives 0.5 * 4 / 2 = a scale of 1.
    transform()->setLocalScale(Vector3::one() * (kDefaultRadiusScale * Radius / kDefaultRadius));
}

void AreaDamage::onEnable() {
    ScaleEffectOnRadius();
    startCoroutine(damageRoutine());
}

Coroutine AreaDamage::damageRoutine() {
    const float start = Time::time();
    while (Time::time() - start <= Duration) {
        // The first hit lands at once. Damage is per second, so 10 becomes 5 per half-second hit.
        damageFriendlies(transform()->position(), Radius, Damage * kInterval, gameObject());
        co_await waitForSeconds(kInterval);
    }
}

} // namespace hm::game

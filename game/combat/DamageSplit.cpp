/*
 * Spreads part of a projectile's damage over randomly drawn objects near the one it hit.
 */
#include "game/combat/DamageSplit.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

void DamageSplit::react(GameObject* target) {
    const BulletHandler* bullet = getComponent<BulletHandler>();
    LevelInfo* registry = LevelInfo::Instance();
    if (!target || !bullet || !registry) return;
    const float d = bullet->damage;
    const DamageType t = bullet->getDmgType();
    Ref<GameObject> attacker(bullet->getOwner());
    std::vector<ObjectInfo> candidates = registry->getObjectsInArea(target->transform()->position(), radius);
    int hit = 0;
    // The limit is a fraction-capable float: 2.5 still allows a third hit, because 2 is below 2.5.
    while (static_cast<float>(hit) < maxTargets && !candidates.empty()) {
        const int pick = Random::range(0, static_cast<int>(candidates.size()));
        const ObjectInfo info = candidates[static_cast<std::size_t>(pick)];
        // Removing each drawn entry prevents a second hit on it and ends the loop even when the
        // rest are friendly.
        candidates.erase(candidates.begin() + pick);
        HealthHandler* health = info.healthHandler.get();
        if (!health || health->type == HealthType::TYPE_FRIENDLY) continue;
        // The share isn't divided among targets: 40 damage at 0.5 gives each of them 20, so three
        // take 60 together.
        health->getHit(Vector3::zero(), d * damagePercentage, t, attacker.get(), false, std::string(),
                       WeaponIds::NOT_SET);
        ++hit;
    }
}

} // namespace hm::game

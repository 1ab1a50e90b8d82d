/*
 * Splits a projectile's damage evenly over the hostile or neutral objects around its target,
 * gathering them first and dealing the damage only once their final number is known.
 */
#include "game/combat/DamegeShotgun.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/LevelInfo.h"

namespace hm::game {

void DamegeShotgun::react(GameObject* target) {
    const BulletHandler* bullet = getComponent<BulletHandler>();
    LevelInfo* registry = LevelInfo::Instance();
    if (!target || !bullet || !registry) return;
    const float d = bullet->damage;
    const DamageType t = bullet->getDmgType();
    Ref<GameObject> attacker(bullet->getOwner());
    const Vector3 centre = target->transform()->position();
    std::vector<ObjectInfo> candidates;
    for (const ObjectInfo& info : registry->getObjectsInArea(centre, radius)) {
        const HealthHandler* health = info.healthHandler.get();
        // Friendly objects are dropped before the count, so they neither take a share nor use up a
        // place.
        if (health && health->type != HealthType::TYPE_FRIENDLY) candidates.push_back(info);
    }
    // Also keeps the division below from meeting a count of zero.
    if (candidates.empty()) return;
    // Dividing by maxTargets while hitting every object in the area would hand out more than the
    // hit's damage in a crowd: only the nearest maxTargets share it.
    const std::size_t cap = static_cast<std::size_t>(std::max(1.0f, std::floor(maxTargets)));
    if (candidates.size() > cap) {
        // The stable sort keeps objects at equal distance in the order the registry gave them.
        std::stable_sort(candidates.begin(), candidates.end(), [&](const ObjectInfo& a, const ObjectInfo& b) {
            return Vector3::distance(a.obj->transform()->position(), centre) <
                   Vector3::distance(b.obj->transform()->position(), centre);
        });
        candidates.resize(cap);
    }
    // Divides by the objects really chosen, not by maxTargets: 30 damage gives 10 each to three
    // objects, but 15 each to two.
    const float share = d / static_cast<float>(candidates.size());
    for (const ObjectInfo& info : candidates)
        if (HealthHandler* health = info.healthHandler.get())
            health->getHit(Vector3(0.0f, 0.0f, 10.0f), share, t, attacker.get(), false, std::string(),
                           WeaponIds::NOT_SET);
}

} // namespace hm::game

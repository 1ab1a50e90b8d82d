/*
 * Throws one batch of pooled items in a ring around its object for each activation. start prepares
 * the pools, activate stores the owner and starts the clock, and update waits for death or the
 * timer before calling spawnItems. The items are pushed outwards, and those with a SelfExploder
 * get the owner.
 */
#include "game/combat/SpawnItems.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/combat/DrovanSkills.h"
#include "game/combat/SelfExploder.h"
#include "game/core/GameData.h"
#include "game/core/PoolConfig.h"

namespace hm::game {

void SpawnItems::start() {
    _healthHandler = getComponent<HealthHandler>();
    // With generic death left on, the health handler would deal with the death itself; update must
    // get to throw the batch first and only then calls kill.
    if (HealthHandler* health = _healthHandler.get(); onDeath && health && health->useGenericDeath) {
        Debug::logWarning("Disabled useGenericDeath on healthHandler. SpawnItems will take care of destroy!");
        health->useGenericDeath = false;
    }
    // Every id it may throw gets its pool: a batch draws any of them, and a missing pool would
    // silently throw nothing.
    if (PoolConfig::hasInstance())
        for (PoolIds id : spawnIds) {
            PoolSpecs* row = PoolConfig::getSpecs(id);
            if (row && !PoolConfig::PoolExists(*row)) {
                row->poolSize = row->initialPoolSize;
                PoolConfig::AddNewElementsToPool(*row);
            }
        }
    isPoolCreated = true;
}

void SpawnItems::activate(GameObject* inOwner) {
    _owner = inOwner;
    _startTimeStamp = Time::time();
    _isActivated = true;
}

// A skill replaces the authored count, it does not add to it. If the game data or the registry is
// absent the result is 0, and spawnItems throws nothing.
int SpawnItems::getCount() {
    const Skill* skill = countIncreaseSkill.get();
    if (!skill) return count;
    GameData* gd = GameData::Instance();
    DrovanSkills* registry = DrovanSkills::load();
    if (!gd || !registry) return 0;
    return Mathf::roundToInt(gd->getSkillValue(skill->Id, 0, registry->CountIncreaseUpgrade.get()));
}

void SpawnItems::update() {
    if (!_isActivated) return;
    HealthHandler* health = _healthHandler.get();
    if (onDeath && health && health->isDead()) {
        // Cleared before the batch, so one activation cannot throw twice.
        _isActivated = false;
        spawnItems();
        health->kill();
        return;
    }
    if (Time::time() - _startTimeStamp > onTimer) {
        _isActivated = false;
        spawnItems();
        gameObject()->setActive(false);
    }
}

void SpawnItems::spawnItems() {
    const int n = getCount();
    if (n <= 0 || spawnIds.empty()) return;
    // One roll decides for the whole batch, and the single id drawn next is used for all its
    // items.
    if (Random::value() > chance) return;
    const PoolIds id = spawnIds[static_cast<std::size_t>(Random::range(0, static_cast<int>(spawnIds.size())))];
    // Whole degrees: 8 items stand 45 apart; 7 stand 51 apart, with 54 left between the last and
    // the first.
    const int step = 360 / n;
    for (int i = 0; i < n; ++i) {
        const Vector3 flat = Quaternion::euler(0.0f, static_cast<float>(i * step), 0.0f) * Vector3(0, 0, 1);
        // Adding up to a flat unit vector tilts it 45 degrees: (0, 0, 1) becomes (0, 0.707,
        // 0.707), so an item starts about 1.06 out and 1.06 up.
        const Vector3 direction = (flat + Vector3::up()).normalized();
        GameObject* item = PoolConfig::getFromPool(id);
        if (!item) continue;
        item->transform()->setPosition(transform()->position() + direction * kSpawnDistance);
        if (auto* body = item->getComponent<Rigidbody>()) body->addForce(direction * spawnForce);
        if (auto* exploder = item->getComponent<SelfExploder>()) exploder->assignOwner(_owner.get());
    }
}

} // namespace hm::game

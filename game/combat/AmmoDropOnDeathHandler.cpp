/*
 * Listens for spawned enemies, gives each one that has a HealthHandler a death callback, and on
 * death makes one random draw to decide whether a pooled pick-up appears on the spot.
 */
#include "game/combat/AmmoDropOnDeathHandler.h"

#include "engine/math/Random.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/core/PoolConfig.h"
#include "game/enemies/SpawnerUtils.h"

namespace hm::game {

void AmmoDropOnDeathHandler::start() {
    // The notification loses every subscriber when the next mission scene is entered; until then
    // a handler that is gone is never called.
    Ref<AmmoDropOnDeathHandler> self(this);
    SpawnerUtils::EnemySpawned.add([self](GameObject* enemy) {
        if (AmmoDropOnDeathHandler* h = self.get()) h->enemySpawned(enemy);
    });
    GameData* gd = GameData::Instance();
    isLiveEventSession = gd && gd->isLiveEventSession();
    // Chosen once at start; later changes to the two authored chances have no effect, while a
    // change to dropChance does.
    dropChance = isLiveEventSession ? LiveEventsDropChance : CampaignDropChance;
}

void AmmoDropOnDeathHandler::enemySpawned(GameObject* enemy) {
    if (auto* health = enemy ? enemy->getComponent<HealthHandler>() : nullptr)
        health->addOnDeathCallback(HealthHandler::DeathCallback(this, &AmmoDropOnDeathHandler::enemyKilled));
}

void AmmoDropOnDeathHandler::enemyKilled(GameObject* dead) {
    // With a chance of 0.5, a draw of 0.5 still drops and 0.51 does not; a chance of 1 drops on
    // every draw.
    if (!dead || Random::range(0.0f, 1.0f) > dropChance) return;
    if (!PoolConfig::hasInstance()) return;
    if (GameObject* pickUp = PoolConfig::getFromPool(PoolIds::POOLED_AMMO_PICKUP)) {
        // Placed before it is activated, so anything that runs on enabling sees the final
        // position.
        pickUp->transform()->setPosition(dead->transform()->position());
        pickUp->setActive(true);
    }
}

} // namespace hm::game

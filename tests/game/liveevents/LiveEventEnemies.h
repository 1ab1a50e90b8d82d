#pragma once

// Stand-ins for the enemies a live-event mode hears of: an object with a hostile health, placed
// and announced as a spawner announces its enemies, and its death, from the hero's own shot or
// from anything else.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/combat/HealthHandler.h"
#include "game/enemies/EliteEnemyHandler.h"
#include "game/enemies/SpawnerUtils.h"

namespace hm::game::test {

inline GameObject* announcedEnemy(bool elite, Vector3 position = Vector3(3, 0, 4)) {
    GameObject* enemy = GameObject::create(elite ? "Elite" : "Enemy");
    enemy->transform()->setPosition(position);
    auto* health = enemy->addComponent<HealthHandler>();
    health->type = HealthType::TYPE_HOSTILE;
    if (elite) enemy->addComponent<EliteEnemyHandler>();
    SpawnerUtils::EnemySpawned.invoke(enemy);
    return enemy;
}

inline void killEnemy(GameObject* enemy, bool byHeroShot = true) {
    auto* health = enemy->getComponent<HealthHandler>();
    health->isLastDamageFromPlayer = byHeroShot;
    health->onDeath();
}

inline void killNewEnemies(int count, bool elite = false) {
    for (int i = 0; i < count; ++i) killEnemy(announcedEnemy(elite));
}

} // namespace hm::game::test

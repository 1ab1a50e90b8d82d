/*
 * Sizes the death-explosion pools from the enemy table: each enemy's template names its explosion
 * through the health component, and that explosion's row here is overwritten in place.
 */
#include "game/core/PoolConfig.h"

#include <cmath>

#include "game/combat/HealthHandler.h"
#include "game/core/EnemyConfig.h"

namespace hm::game {

namespace {
// Rounding up keeps a pool of 1 at 1, where integer division would give 0; 5 gives 3.
std::int32_t half(std::int32_t n) { return static_cast<std::int32_t>(std::ceil(static_cast<double>(n) * 0.5)); }
} // namespace

void PoolConfig::initializeEnemiesExplosions() {
    EnemyConfig* enemies = EnemyConfig::getInstance();
    if (!enemies || !getInstance()) return;
    for (const EnemySpecs& enemy : enemies->specs) {
        GameObject* tpl = list_config_detail::loadRowTemplate(enemy.resourcePath, enemy.name);
        if (!tpl) continue;
        const auto* health = tpl->getComponent<HealthHandler>();
        if (!health) {
            Debug::logWarning("Enemy " + enemy.name + " has no health component; its explosion pool is not sized");
            continue;
        }
        PoolSpecs* explosion = getSpecs(health->PooledZombieExplosion);
        // An explosion without a row here is skipped.
        if (!explosion) continue;
        explosion->initialPoolSize = half(enemy.initialPoolSize);
        explosion->poolSize = half(enemy.poolSize);
    }
}

} // namespace hm::game

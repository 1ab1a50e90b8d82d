#pragma once

#include "game/core/ListConfig.h"
#include "game/core/PoolSpecs.h"

namespace hm::game {

// The generic pools: effects, projectiles and pick-ups, made when a mission starts and on request.
class PoolConfig : public ListConfig<PoolConfig, PoolSpecs, PoolIds> {
    HM_COMPONENT(PoolConfig)

public:
    static constexpr const char* idTypeName = "PoolIds";

    // Each enemy's death explosion gets half of that enemy's pool (rounded up); when several
    // enemies share an explosion, the last of them in the enemy table decides.
    static void initializeEnemiesExplosions();
};

} // namespace hm::game

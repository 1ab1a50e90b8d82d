#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/combat/HealthHandler.h"
#include "game/core/EnemyIds.h"

namespace hm::game {

// One pre-placed city enemy, shared by the city spawner, the enemy's far-despawn component and
// whoever listens to that component, for the whole mission.
struct EnemyInfo {
    EnemyIds EnemyId = EnemyIds::ENEMY_NONE;
    // Health at the last despawn; 0 until then.
    float DeSpawnHealth = 0.0f;
    // Placed right now.
    bool EnemySpawned = false;
    // Died: never placed again.
    bool EnemyKilled = false;
    // The enemy while placed (kept after a despawn).
    Ref<GameObject> EnemyObject;
    Ref<::hm::game::HealthHandler> HealthHandler;
    // Its ground point on the map, (x, z).
    Vector2 RootPosition;
};

} // namespace hm::game

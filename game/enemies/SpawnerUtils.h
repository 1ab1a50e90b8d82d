#pragma once

#include "engine/core/Event.h"

namespace hm {
class GameObject;
}

namespace hm::game {

// The one place through which every regular enemy of a mission is placed. Only its notification
// and counter exist so far: objectives and challenges subscribe to EnemySpawned for one mission,
// and the scene transition into "Game" empties it.
class SpawnerUtils {
public:
    SpawnerUtils() = delete;

    // Raised once for every enemy placed.
    static inline Event<GameObject*> EnemySpawned;
    static inline int EnemiesSpawnedCount = 0;
};

} // namespace hm::game

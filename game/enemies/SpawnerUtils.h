#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "game/core/EnemyIds.h"
#include "game/enemies/EnemyMode.h"

namespace hm {
class GameObject;
}

namespace hm::game {

// The one place through which every regular enemy of a mission is placed: the wave spawners,
// the city's standing enemies and objective code. It takes the enemy from its pool, puts it down
// with a random heading, sets its mode, marks it, attaches the kill record and announces it, so
// that objectives, challenges and drops can attach their own per-enemy callbacks. It also finds
// free spawn points on a circle.
class SpawnerUtils {
public:
    SpawnerUtils() = delete;

    // Raised once for every enemy placed; one mission's subscribers are dropped by the transition
    // into the next "Game" scene.
    static inline Event<GameObject*> EnemySpawned;
    // +1 for every enemy placed; -1 only when a wave spawner's enemy is switched off.
    static inline int EnemiesSpawnedCount = 0;
    // A new mission is on its way: the last one's subscribers and count are dropped.
    static void ResetForNewMission();

    static constexpr const char* kSkullPath = "Prefabs/LevelPieces/Objectives/EliteSkullSprite";
    static constexpr float kDefaultAngleStep = 10.0f;

    // Each returns the placed enemy, or none when its pool has nothing to give (then nothing is
    // counted or announced). Without an id the plain walker is placed.
    static GameObject* SpawnEnemy(Vector3 spawnPosition);
    static GameObject* SpawnEnemy(Vector3 spawnPosition, EnemyIds enemyId);
    static GameObject* SpawnEnemy(Vector3 spawnPosition, EnemyMode enemyMode);
    static GameObject* SpawnEnemy(Vector3 spawnPosition, EnemyIds enemyId, EnemyMode enemyMode);
    static GameObject* SpawnEnemy(Vector3 spawnPosition, EnemyIds enemyId, EnemyMode enemyMode, bool shouldAttachSkull,
                                  bool killIfFarFromPlayer);

    // Free points on a circle around `startVector`, one candidate per `angleStep` degrees from
    // the forward axis, each at a fresh distance between 2/3 and about 1.23 of `radius`. The list
    // is shared and valid until the next probe: a caller that keeps points copies them.
    static const std::vector<Vector3>& GetAvailableSpawns(Vector3 startVector, float radius, float enemyColliderRadius,
                                                          float angleStep = kDefaultAngleStep);
    // No collider of the spawn layers overlaps a sphere of that radius there.
    static bool CanSpawnAtGivenPosition(Vector3 position, float radius);

    // The clearance an enemy of that id needs: at least 1, else half the larger ground extent of
    // its collider. 1 when the mission has no pool of it.
    static float GetCheckRadiusForEnemy(EnemyIds enemyId);
    static float GetCheckRadiusForEnemySpecs(const std::vector<EnemyIds>& enemyIds);

    // Every layer but the ground plane, "Ignore Raycast" and the hero-only colliders.
    static int spawnMask();

    // The spawners' weighted choice: among the ids with a positive weight, the one whose share of
    // what was placed lies furthest below its share of the weights, ties (within 0.001) drawn at
    // random. -1 when no weight is positive. `candidates` is the caller's scratch list.
    static int PickLeastSpawnedId(const std::vector<int>& keys, const std::map<int, float>& weights,
                                  const std::map<int, int>& counts, int spawnedCount, float totalWeight,
                                  std::vector<int>& candidates);

private:
    static std::vector<Vector3>& positions();
    // The clearance of an enemy the mission pooled, or a negative value when it has no pool.
    static float measure(EnemyIds enemyId);
};

} // namespace hm::game

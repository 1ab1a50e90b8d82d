#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/citymap/MapGenerator.h"
#include "game/core/EnemyIds.h"
#include "game/enemies/EnemyInfo.h"

namespace hm::game {

// The city's standing enemies. When the mission scene starts it plans a fixed set, a few per cell
// of a coarse grid over the generated map, each with a type by the mission's weights and a point
// on the walkable ground. Each is placed when the hero comes near its point, may be despawned
// again when he walks away (keeping its health for the next time), and never comes back once
// killed. Off in a live-event run and in the very first mission.
class CityEnemySpawner : public Behaviour {
    HM_COMPONENT(CityEnemySpawner)

public:
    // Candidates drawn for one planned enemy before it is left out.
    static constexpr int kMaxCandidates = 64;
    // Seconds before a record whose placement gave no enemy is tried again.
    static constexpr float kRetryAfterFailedPlacement = 1.0f;

    // ---- authored ----
    Ref<MapGenerator> mapGenerator;
    // Fraction of the map per grid cell side.
    float mapDivisionFactor = 0.2f;
    // Enemies planned per cell.
    int perAreaMonsterCount = 3;
    // Placement distance from the hero.
    float distanceWhereWeActivateEnemy = 30.0f;

    // The most enemies it places: ceil(1 / mapDivisionFactor)² per-cell counts (75 by default).
    int GetMaxEnemiesCount() const {
        if (!(mapDivisionFactor > 0.0f)) return 0;
        const double cells = std::ceil(1.0 / static_cast<double>(mapDivisionFactor));
        const double total = cells * cells * perAreaMonsterCount;
        return total > 1e9 ? 1000000000 : static_cast<int>(total);
    }

    // Death callback of its placed enemies: the record of that enemy is never placed again.
    void onEnemyDeath(GameObject* enemy);
    // Despawn callback: a living enemy's record can be placed again, with the health it had.
    static void onEnemyDeSpawn(EnemyInfo* record);

    // ---- state, for tools and tests ----
    const std::vector<std::shared_ptr<EnemyInfo>>& getEnemiesInfo() const { return enemiesInfo; }
    int getPlannedCount(EnemyIds id) const;
    bool isPlanned() const { return _planned; }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void plan();
    // The type furthest below its weight share, booked at once; ENEMY_NONE when none qualifies.
    EnemyIds getEnemyIdToSpawn();
    void place(std::size_t index, EnemyInfo& record);

    Ref<GameObject> player;
    std::vector<std::shared_ptr<EnemyInfo>> enemiesInfo;
    // Keys (EnemyIds values) in mission order.
    std::vector<int> tableKeys;
    std::map<int, int> enemiesCount;
    std::map<int, float> enemiesWeights;
    std::vector<int> idsThatCanSpawn;
    int spawnedEnemiesCount = 0;
    float totalWeight = 0.0f;
    float sqrDistanceToActivateEnemy = 900.0f;
    // Per record: the earliest time of the next placement attempt.
    std::vector<float> _nextAttempt;
    bool _planned = false;
};

} // namespace hm::game

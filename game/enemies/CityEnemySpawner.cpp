/*
 * Plans the city's standing enemies once and brings them into the world only near the hero. The
 * awake step reads the mission's enemy weights, and plan then spreads records of type and ground
 * position over a grid of map cells. From there update places a record's enemy when the hero is
 * close enough. The death and despawn callbacks write the outcome back to the record, which
 * decides whether that enemy can appear again. A despawned one returns with the health it had
 * left; a killed one does not return.
 */
#include "game/enemies/CityEnemySpawner.h"

#include <algorithm>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/time/Time.h"
#include "game/citymap/MapGenerator.h"
#include "game/combat/HealthHandler.h"
#include "game/core/GameData.h"
#include "game/enemies/SpawnedEnemyHandler.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/mission/LevelController.h"
#include "game/objectives/Mission.h"

namespace hm::game {

namespace {
// Two planned points of one cell stand at least this far apart, squared (about 2.45 units).
constexpr float kMinSqrSpacing = 6.0f;
// Used when an enemy is placed, not while planning.
constexpr float kProbeRadius = 3.0f;
constexpr float kProbeClearance = 2.0f;
} // namespace

void CityEnemySpawner::awake() {
    GameData* gd = GameData::Instance();
    const Mission* mission = gd ? gd->GetCurrentMission() : nullptr;
    // A player's very first mission teaches the controls without a city full of enemies, and a
    // live-event run brings its own.
    if (!gd || !mission || mission->MissionType == MissionType::LiveEvent || gd->getHighestCompletedLevel() < 0) {
        setEnabled(false);
        return;
    }
    enemiesInfo.clear();
    if (LevelController* level = LevelController::Instance()) player = level->player;
    sqrDistanceToActivateEnemy = distanceWhereWeActivateEnemy * distanceWhereWeActivateEnemy;
    tableKeys.clear();
    enemiesCount.clear();
    enemiesWeights.clear();
    totalWeight = 0.0f;
    for (const WeightedEnemy& entry : mission->EasyModeWeights) {
        const int key = static_cast<int>(entry.EnemyId);
        // A type listed twice (plain and elite) is one type here: its weights add up.
        if (!enemiesCount.count(key)) {
            tableKeys.push_back(key);
            enemiesCount[key] = 0;
            enemiesWeights[key] = 0.0f;
        }
        enemiesWeights[key] += entry.Weight;
        totalWeight += entry.Weight;
    }
    spawnedEnemiesCount = 0;
}

void CityEnemySpawner::start() {
    if (!player)
        if (LevelController* level = LevelController::Instance()) player = level->player;
    plan();
}

int CityEnemySpawner::getPlannedCount(EnemyIds id) const {
    auto it = enemiesCount.find(static_cast<int>(id));
    return it == enemiesCount.end() ? 0 : it->second;
}

// A successful pick is counted at once, and the counts feed the next pick. Call this only for a
// point that will really be used, or the mix of types drifts from the weights.
EnemyIds CityEnemySpawner::getEnemyIdToSpawn() {
    const int chosen = SpawnerUtils::PickLeastSpawnedId(tableKeys, enemiesWeights, enemiesCount, spawnedEnemiesCount,
                                                        totalWeight, idsThatCanSpawn);
    if (chosen < 0) return EnemyIds::ENEMY_NONE;
    ++spawnedEnemiesCount;
    ++enemiesCount[chosen];
    return static_cast<EnemyIds>(chosen);
}

void CityEnemySpawner::plan() {
    if (_planned) return;
    // Set before the checks below, so a failed attempt is not repeated.
    _planned = true;
    MapGenerator* generator = mapGenerator.get();
    if (!generator) generator = findObjectOfType<MapGenerator>();
    if (!generator) {
        Debug::logError("CityEnemySpawner: no map generator in the scene; the city has no standing enemies");
        return;
    }
    if (!(mapDivisionFactor > 0.0f) || perAreaMonsterCount <= 0) return;
    const Rect r = generator->GetMapRect();
    // A factor of 0.25 on a map 200 wide gives cells 50 wide and ceil(1 / 0.25) = 4 cells along
    // each side. The rect's y and height stand for the world's z axis.
    const float width = std::trunc(r.width * mapDivisionFactor);
    const float depth = std::trunc(r.height * mapDivisionFactor);
    const int step = static_cast<int>(std::ceil(1.0 / static_cast<double>(mapDivisionFactor)));
    const float snapDistance = (width + depth) * 0.5f;
    int leftOut = 0;
    bool noType = false;
    for (int i = 0; i < step && !noType; ++i) {
        for (int j = 0; j < step && !noType; ++j) {
            const float cellX = r.x + width * static_cast<float>(i);
            const float cellZ = r.y + depth * static_cast<float>(j);
            std::vector<Vector3> accepted;
            for (int n = 0; n < perAreaMonsterCount; ++n) {
                bool placed = false;
                for (int attempt = 0; attempt < kMaxCandidates && !placed; ++attempt) {
                    // A margin of 15 percent is kept free on each side: in a cell from 0 to 50, x
                    // is drawn between 7.5 and 42.5.
                    const float x = Random::range(cellX + 0.15f * width, cellX + width - 0.15f * width);
                    const float z = Random::range(cellZ + 0.15f * depth, cellZ + depth - 0.15f * depth);
                    const Vector3 candidate(x, 0, z);
                    const bool crowded = std::any_of(accepted.begin(), accepted.end(), [&](const Vector3& p) {
                        return (p - candidate).sqrMagnitude() < kMinSqrSpacing;
                    });
                    if (crowded) continue;
                    NavMeshHit hit;
                    if (!NavMesh::samplePosition(candidate, hit, snapDistance, NavMesh::kAllAreas)) continue;
                    // The type is drawn only after the point has passed both tests, so rejected
                    // candidates do not disturb the type counts.
                    const EnemyIds id = getEnemyIdToSpawn();
                    if (id == EnemyIds::ENEMY_NONE) {
                        // The break leaves just the candidate loop; the flag carries the stop
                        // through the three loops around it.
                        noType = true;
                        break;
                    }
                    auto info = std::make_shared<EnemyInfo>();
                    info->EnemyId = id;
                    info->RootPosition = Vector2(hit.position.x, hit.position.z);
                    enemiesInfo.push_back(std::move(info));
                    // The snapped position is stored with height 0, like the candidates, so
                    // spacing is measured on the ground plane alone.
                    accepted.emplace_back(hit.position.x, 0, hit.position.z);
                    placed = true;
                }
                if (noType) break;
                if (!placed) ++leftOut;
            }
        }
    }
    if (noType) Debug::logError("CityEnemySpawner: no enemy of the mission has a positive weight; the city stays empty");
    if (leftOut > 0)
        Debug::logWarning("CityEnemySpawner: " + std::to_string(leftOut) +
                          " planned enemies found no free walkable spot and are left out");
    // Runs parallel to enemiesInfo: update and place use one index for both, so neither may be
    // resized or reordered alone. Zero means no wait before the first attempt.
    _nextAttempt.assign(enemiesInfo.size(), 0.0f);
}

void CityEnemySpawner::update() {
    GameObject* hero = player.get();
    if (!hero) return;
    const Vector3 h = hero->transform()->position();
    const float reach = distanceWhereWeActivateEnemy;
    const float now = Time::time();
    for (std::size_t i = 0; i < enemiesInfo.size(); ++i) {
        EnemyInfo& record = *enemiesInfo[i];
        if (record.EnemySpawned || record.EnemyKilled) continue;
        const float dx = record.RootPosition.x - h.x;
        const float dz = record.RootPosition.y - h.z;
        // The two axis tests reject far records cheaply before the circle test. With a reach of
        // 30, offsets of 25 and 25 pass the axis tests but fail the circle, 1250 against 900.
        if (std::fabs(dx) > reach || std::fabs(dz) > reach || dx * dx + dz * dz > sqrDistanceToActivateEnemy) continue;
        if (now < _nextAttempt[i]) continue;
        place(i, record);
    }
}

void CityEnemySpawner::place(std::size_t index, EnemyInfo& record) {
    const std::vector<Vector3>& points = SpawnerUtils::GetAvailableSpawns(
        Vector3(record.RootPosition.x, 0, record.RootPosition.y), kProbeRadius, kProbeClearance);
    // No retry time is set here, so a blocked spot is probed again at the next update while the
    // hero stays in reach.
    if (points.empty()) return;
    GameObject* enemy = SpawnerUtils::SpawnEnemy(points.front(), record.EnemyId, EnemyMode::Normal, false, true);
    if (!enemy) {
        // Its pool had nothing to give: the record stays planned and is tried again a little later.
        _nextAttempt[index] = Time::time() + kRetryAfterFailedPlacement;
        return;
    }
    record.EnemyObject = enemy;
    record.EnemySpawned = true;
    HealthHandler* health = enemy->getComponent<HealthHandler>();
    record.HealthHandler = health;
    // Gives a returning enemy the health saved by onEnemyDeSpawn: one that left with 40 comes back
    // with 40.
    if (health && record.DeSpawnHealth > 0.0f) health->setHealth(record.DeSpawnHealth);
    for (SpawnedEnemyHandler* despawner : enemy->getComponents<SpawnedEnemyHandler>()) {
        // The record must go to a handler that will stay, so those already marked for destruction
        // are passed over and the first remaining one is used.
        if (despawner->isDestroyRequested()) continue;
        despawner->setEnemyInfo(enemiesInfo[index]);
        despawner->OnEnemyDespawn.add(&CityEnemySpawner::onEnemyDeSpawn);
        break;
    }
    if (health) health->addOnDeathCallback(HealthHandler::DeathCallback(this, &CityEnemySpawner::onEnemyDeath));
}

void CityEnemySpawner::onEnemyDeath(GameObject* enemy) {
    for (const std::shared_ptr<EnemyInfo>& record : enemiesInfo)
        if (record->EnemyObject.get() == enemy) {
            // From here on update skips the record for good.
            record->EnemyKilled = true;
            return;
        }
}

void CityEnemySpawner::onEnemyDeSpawn(EnemyInfo* record) {
    if (!record) return;
    const HealthHandler* health = record->HealthHandler.get();
    // A dead enemy keeps its spawned mark, so the removal of its body does not make the record
    // available again.
    if (health && health->isDead()) return;
    // Clearing the mark lets update place this enemy again, while EnemyId and RootPosition stay as
    // planned.
    record->EnemySpawned = false;
    if (health) record->DeSpawnHealth = health->getHealth();
}

} // namespace hm::game

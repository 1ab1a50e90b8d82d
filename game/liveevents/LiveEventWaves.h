#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/liveevents/HordeWave.h"
#include "game/liveevents/WaveMultipliers.h"

namespace hm::game {

struct EnemySpecs;
class EnemySpawner;

// What the three live-event spawners share about their hand-made wave lists.
namespace live_event_waves {

// Gives every group of every wave an origin from `points`: within a wave the groups take different
// points while there are enough, in a fresh random order per wave. No points: every group takes
// `fallback` (logged by the caller).
template <class Wave>
void attachSpawnPoints(std::vector<Wave>& waves, const std::vector<Vector3>& points);

// The enemy kinds the waves use, each once, in order of first use.
template <class Wave>
std::vector<EnemyIds> enemyIds(const std::vector<Wave>& waves);

// Their configuration rows with the pool sizes set to `maxEnemies`.
std::optional<std::vector<EnemySpecs*>> specsFor(const std::vector<EnemyIds>& ids, int maxEnemies);

// The order in which a wave's groups take the points (shuffled by the engine's generator).
std::vector<int> shuffledIndices(int count);

// The four curve values at `waveIndex` into the run's difficulty factors, under `key`.
void applyMultipliers(const WaveMultipliers& multipliers, int key, float waveIndex);

// Steps `currentWave` through a loopable list: every wave on the first pass, then only the
// loopable ones. `stepped` runs for every wave stepped (the killing feast counts them). A list
// without a loopable wave plays on in order after the first pass (`logged` once).
void incrementLoopableWave(const std::vector<LoopableWave>& waves, int& currentWave, bool& gotThroughAllWavesAtLeastOnce,
                           bool& logged, const std::function<void()>& stepped, const char* owner);

// Where waves go when the map gave no spawn point: the hero's position (his spawn point), else the
// spawner's own.
Vector3 fallbackOrigin(const EnemySpawner& spawner);
void logNoSpawnPoints(const EnemySpawner& spawner, const char* owner);

// The spawners' AttachSpawnPoints: the map's points, or (logged) the fall-back origin for all.
template <class Wave>
void attachSpawnPointsOrFallBack(std::vector<Wave>& waves, const std::vector<Vector3>& points, const EnemySpawner& spawner,
                                 const char* owner) {
    if (!points.empty()) {
        attachSpawnPoints(waves, points);
        return;
    }
    logNoSpawnPoints(spawner, owner);
    attachSpawnPoints(waves, {fallbackOrigin(spawner)});
}

template <class Wave>
void attachSpawnPoints(std::vector<Wave>& waves, const std::vector<Vector3>& points) {
    if (points.empty()) return;
    for (Wave& wave : waves) {
        std::size_t j = 0;
        while (j < wave.SingleSpawns.size()) {
            for (int index : shuffledIndices(static_cast<int>(points.size()))) {
                if (j >= wave.SingleSpawns.size()) break;
                wave.SingleSpawns[j].SpawnOrigin = points[static_cast<std::size_t>(index)];
                ++j;
            }
        }
    }
}

template <class Wave>
std::vector<EnemyIds> enemyIds(const std::vector<Wave>& waves) {
    std::vector<EnemyIds> ids;
    for (const Wave& wave : waves)
        for (const SingleSpawn& group : wave.SingleSpawns)
            for (const Enemy& e : group.Enemies) {
                bool seen = false;
                for (EnemyIds id : ids) seen = seen || id == e.EnemyId;
                if (!seen) ids.push_back(e.EnemyId);
            }
    return ids;
}

} // namespace live_event_waves
} // namespace hm::game

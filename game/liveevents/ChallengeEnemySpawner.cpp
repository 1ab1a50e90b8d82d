/*
 * Runs a repeating list of enemy waves for one challenge. StartSpawner rewinds to the first wave,
 * spawnNewWave lets the base class place a wave and then moves the index on, and update starts the
 * next one when no wave is running and its interval has passed. The enemy tables, check radius and
 * specs are all drawn from the same loopableWaves list.
 */
#include "game/liveevents/ChallengeEnemySpawner.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/liveevents/LiveEventWaves.h"

namespace hm::game {

void ChallengeEnemySpawner::populateEnemiesInfo() { keyTablesByKinds(live_event_waves::enemyIds(loopableWaves)); }

// The radius is at least 1, even when the waves name no enemies.
void ChallengeEnemySpawner::findLargestCheckRadius() {
    largestCheckRadius =
        std::max(1.0f, SpawnerUtils::GetCheckRadiusForEnemySpecs(live_event_waves::enemyIds(loopableWaves)));
}

std::optional<std::vector<EnemySpecs*>> ChallengeEnemySpawner::GetSpawnerEnemySpecs() {
    return live_event_waves::specsFor(live_event_waves::enemyIds(loopableWaves), spawnerSettings.MaxEnemiesCount);
}

void ChallengeEnemySpawner::AttachSpawnPoints(const std::vector<Vector3>& points) {
    live_event_waves::attachSpawnPointsOrFallBack(loopableWaves, points, *this, "ChallengeEnemySpawner");
}

void ChallengeEnemySpawner::StartSpawner() {
    startUp();
    currentWave = 0;
    gotThroughAllWavesAtLeastOnce = false;
    spawnedEnemies.clear();
    spawnedEnemiesCount = 0;
    lastWaveTimestamp = Time::time();
    SetSpawnerActive(true);
    startCurrentWave();
}

void ChallengeEnemySpawner::startCurrentWave() {
    if (currentWave < 0 || currentWave >= static_cast<int>(loopableWaves.size())) return;
    startWave(spawnNewWave(loopableWaves[static_cast<std::size_t>(currentWave)]));
}

void ChallengeEnemySpawner::update() {
    if (!isSpawnerActive || isWaveRunning()) return;
    if (currentWave < 0 || currentWave >= static_cast<int>(loopableWaves.size())) return;
    // currentWave has already moved on, so the interval is that of the wave about to start: with a
    // timestamp of 10 and an interval of 5 it starts on the first frame after 15.
    if (Time::time() > lastWaveTimestamp + loopableWaves[static_cast<std::size_t>(currentWave)].NextWaveInterval)
        startCurrentWave();
}

Coroutine ChallengeEnemySpawner::spawnNewWave(HordeWave hordeWave) {
    // The index moves only after the base coroutine has finished, so a wave still being placed
    // stays the current one.
    co_await EnemySpawner::spawnNewWave(std::move(hordeWave));
    incrementWave();
}

void ChallengeEnemySpawner::incrementWave() {
    live_event_waves::incrementLoopableWave(loopableWaves, currentWave, gotThroughAllWavesAtLeastOnce, _noLoopableLogged, {},
                                            "ChallengeEnemySpawner");
}

} // namespace hm::game

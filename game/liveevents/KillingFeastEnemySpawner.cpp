/*
 * Runs a timed list of waves for as long as the mode's objective is active. Activation starts the
 * first wave directly, and update starts each later one when no wave is running and its interval
 * has passed. When a wave's coroutine ends, it moves currentWave on and reapplies the multipliers,
 * so the next start sees both already updated.
 */
#include "game/liveevents/KillingFeastEnemySpawner.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/liveevents/LiveEventWaves.h"
#include "game/objectives/Objective.h"

namespace hm::game {

void KillingFeastEnemySpawner::ownStartUp() {
    currentWave = 0;
    gotThroughAllWavesAtLeastOnce = false;
    // The index is raised before updateMultipliers, which reads it.
    ++globalWaveIndex;
    updateMultipliers();
    Objective* mode = objective.get();
    if (!mode) mode = gameObject()->getComponent<Objective>();
    if (!mode) {
        Debug::logError("KillingFeastEnemySpawner on '" + gameObject()->name() + "': no mode objective; it never starts");
        return;
    }
    mode->ObjectiveActivatedEvent.add(this, &KillingFeastEnemySpawner::onObjectiveActivated);
    mode->ObjectiveCompletedEvent.add(this, &KillingFeastEnemySpawner::onObjectiveCompleted);
    // The objective may come from the field or from this object, so the one actually used is kept
    // for update and for unsubscribing.
    _subscribedObjective = mode;
}

void KillingFeastEnemySpawner::onDestroy() {
    if (Objective* mode = _subscribedObjective.get()) {
        mode->ObjectiveActivatedEvent.remove(this, &KillingFeastEnemySpawner::onObjectiveActivated);
        mode->ObjectiveCompletedEvent.remove(this, &KillingFeastEnemySpawner::onObjectiveCompleted);
    }
    EnemySpawner::onDestroy();
}

void KillingFeastEnemySpawner::populateEnemiesInfo() { keyTablesByKinds(live_event_waves::enemyIds(loopableWaves)); }

void KillingFeastEnemySpawner::findLargestCheckRadius() {
    // The radius never falls below 1, whatever the wave's enemies give.
    largestCheckRadius =
        std::max(1.0f, SpawnerUtils::GetCheckRadiusForEnemySpecs(live_event_waves::enemyIds(loopableWaves)));
}

std::optional<std::vector<EnemySpecs*>> KillingFeastEnemySpawner::GetSpawnerEnemySpecs() {
    return live_event_waves::specsFor(live_event_waves::enemyIds(loopableWaves), spawnerSettings.MaxEnemiesCount);
}

void KillingFeastEnemySpawner::AttachSpawnPoints(const std::vector<Vector3>& points) {
    live_event_waves::attachSpawnPointsOrFallBack(loopableWaves, points, *this, "KillingFeastEnemySpawner");
}

void KillingFeastEnemySpawner::onObjectiveActivated() {
    // The timestamp is set before the first wave, which starts at once without waiting for its own
    // interval.
    lastWaveTimestamp = Time::time();
    SetSpawnerActive(true);
    startCurrentWave();
}

void KillingFeastEnemySpawner::onObjectiveCompleted() { SetSpawnerActive(false); }

void KillingFeastEnemySpawner::startCurrentWave() {
    if (currentWave < 0 || currentWave >= static_cast<int>(loopableWaves.size())) return;
    startWave(spawnNewWave(loopableWaves[static_cast<std::size_t>(currentWave)]));
}

void KillingFeastEnemySpawner::update() {
    const Objective* mode = _subscribedObjective.get();
    // currentWave advances only after the running wave's coroutine ends, so starting another one
    // now would place the same wave twice.
    if (!mode || !mode->IsObjectiveActive() || isWaveRunning()) return;
    if (currentWave < 0 || currentWave >= static_cast<int>(loopableWaves.size())) return;
    // The interval belongs to the wave about to start: with a timestamp of 100 and an interval of
    // 5, it starts on the first frame after 105.
    if (Time::time() > lastWaveTimestamp + loopableWaves[static_cast<std::size_t>(currentWave)].NextWaveInterval)
        startCurrentWave();
}

// The wave is passed by value, so the coroutine owns its copy across suspensions. A LoopableWave
// is cut down to its groups here, and its interval is read from the list instead.
Coroutine KillingFeastEnemySpawner::spawnNewWave(HordeWave hordeWave) {
    co_await EnemySpawner::spawnNewWave(std::move(hordeWave));
    incrementWave();
    updateMultipliers();
}

void KillingFeastEnemySpawner::incrementWave() {
    // The shared helper updates the position and the first-pass flag by reference, and raises the
    // global index through the callback.
    live_event_waves::incrementLoopableWave(loopableWaves, currentWave, gotThroughAllWavesAtLeastOnce, _noLoopableLogged,
                                            [this] { ++globalWaveIndex; }, "KillingFeastEnemySpawner");
}

void KillingFeastEnemySpawner::updateMultipliers() {
    live_event_waves::applyMultipliers(waveMultipliers, getInstanceID(), static_cast<float>(globalWaveIndex));
}

} // namespace hm::game

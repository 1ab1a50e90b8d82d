/*
 * Runs the horde's waves on top of EnemySpawner. Activation of the objective or a call to
 * SpawnNewWave starts the wave at currentWave; once it is fully placed, the coroutine raises
 * waveSpawned and moves the indices on, and update reports the clear when no enemy is left. The
 * indices therefore already point at the next wave when listeners hear of a clear, and a listener
 * can ask for it straight away.
 */
#include "game/liveevents/HordeEnemySpawner.h"

#include <algorithm>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "game/enemies/SpawnerUtils.h"
#include "game/liveevents/LiveEventWaves.h"
#include "game/objectives/Objective.h"

namespace hm::game {

void HordeEnemySpawner::ownStartUp() {
    waveSpawned = false;
    currentWave = 0;
    globalWaveIndex = 0;
    invokeEnemiesCountCallback(0);
    updateMultipliers();
    // The objective found here is also kept in _subscribedObjective, so that onDestroy
    // unsubscribes from the same one even if the public field has changed since.
    Objective* mode = objective.get();
    if (!mode) mode = gameObject()->getComponent<Objective>();
    if (!mode) {
        Debug::logError("HordeEnemySpawner on '" + gameObject()->name() + "': no mode objective; it never starts");
        return;
    }
    mode->ObjectiveActivatedEvent.add(this, &HordeEnemySpawner::onObjectiveActivated);
    mode->ObjectiveCompletedEvent.add(this, &HordeEnemySpawner::onObjectiveCompleted);
    _subscribedObjective = mode;
}

void HordeEnemySpawner::onDestroy() {
    if (Objective* mode = _subscribedObjective.get()) {
        mode->ObjectiveActivatedEvent.remove(this, &HordeEnemySpawner::onObjectiveActivated);
        mode->ObjectiveCompletedEvent.remove(this, &HordeEnemySpawner::onObjectiveCompleted);
    }
    EnemySpawner::onDestroy();
}

void HordeEnemySpawner::populateEnemiesInfo() { keyTablesByKinds(live_event_waves::enemyIds(hordeWaves)); }

void HordeEnemySpawner::findLargestCheckRadius() {
    // The radius is never below 1, even with an empty wave list.
    largestCheckRadius = std::max(1.0f, SpawnerUtils::GetCheckRadiusForEnemySpecs(live_event_waves::enemyIds(hordeWaves)));
}

std::optional<std::vector<EnemySpecs*>> HordeEnemySpawner::GetSpawnerEnemySpecs() {
    return live_event_waves::specsFor(live_event_waves::enemyIds(hordeWaves), spawnerSettings.MaxEnemiesCount);
}

void HordeEnemySpawner::AttachSpawnPoints(const std::vector<Vector3>& points) {
    live_event_waves::attachSpawnPointsOrFallBack(hordeWaves, points, *this, "HordeEnemySpawner");
}

void HordeEnemySpawner::onObjectiveActivated() {
    SetSpawnerActive(true);
    startCurrentWave();
}

void HordeEnemySpawner::onObjectiveCompleted() { SetSpawnerActive(false); }

void HordeEnemySpawner::SpawnNewWave() { startCurrentWave(); }

void HordeEnemySpawner::startCurrentWave() {
    // An empty list ends here, as index 0 is not below a count of 0.
    if (currentWave < 0 || currentWave >= GetWavesCount()) {
        Debug::logError("HordeEnemySpawner on '" + gameObject()->name() + "': no wave " + std::to_string(currentWave) +
                        " in its list of " + std::to_string(GetWavesCount()));
        return;
    }
    startWave(spawnNewWave(hordeWaves[static_cast<std::size_t>(currentWave)]));
}

// Takes the wave by value, so the coroutine owns its copy while it waits. The flag must wait for
// the base to finish placing; otherwise a moment without enemies halfway through would count as a
// clear.
Coroutine HordeEnemySpawner::spawnNewWave(HordeWave hordeWave) {
    co_await EnemySpawner::spawnNewWave(std::move(hordeWave));
    waveSpawned = true;
    incrementWave();
    updateMultipliers();
}

// With three waves, the third leaves currentWave at 0 and globalWaveIndex at 3: the list starts
// over while the difficulty, which follows the global index, goes on.
void HordeEnemySpawner::incrementWave() {
    ++currentWave;
    ++globalWaveIndex;
    if (currentWave >= GetWavesCount()) currentWave = 0;
}

void HordeEnemySpawner::updateMultipliers() {
    live_event_waves::applyMultipliers(waveMultipliers, getInstanceID(), static_cast<float>(globalWaveIndex));
}

void HordeEnemySpawner::update() {
    // With no listener the flag stays up, so the clear is reported once one is added.
    if (!waveSpawned || spawnedEnemiesCount > 0 || WaveClearedCallback.empty()) return;
    // Lowered before the call, because a listener may start the next wave from inside it and that
    // wave raises the flag again.
    waveSpawned = false;
    WaveClearedCallback.invoke();
}

} // namespace hm::game

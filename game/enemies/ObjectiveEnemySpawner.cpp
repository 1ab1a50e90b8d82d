/*
 * Turns the events of an objective into enemy waves. Activation launches a wandering wave, the
 * start switches the spawner on, update then launches chasing waves as they fall due, and
 * completion switches it off. Each of these waves goes through the spawnNewWave override, which
 * keeps the count that update checks against the limit.
 */
#include "game/enemies/ObjectiveEnemySpawner.h"

#include "engine/time/Time.h"
#include "game/objectives/AreaObjective.h"
#include "game/objectives/Objective.h"

namespace hm::game {

void ObjectiveEnemySpawner::awake() {
    if (!objective) objective = getComponent<Objective>();
    // Subscribed before anything can activate the objective, so the activation wave is never missed.
    if (Objective* o = objective.get()) {
        o->ObjectiveActivatedEvent.add(this, &ObjectiveEnemySpawner::onObjectiveActivated);
        o->ObjectiveStartedEvent.add(this, &ObjectiveEnemySpawner::onObjectiveStarted);
        o->ObjectiveCompletedEvent.add(this, &ObjectiveEnemySpawner::onObjectiveCompleted);
    }
}

void ObjectiveEnemySpawner::onDestroy() {
    if (Objective* o = objective.get()) {
        o->ObjectiveActivatedEvent.remove(this, &ObjectiveEnemySpawner::onObjectiveActivated);
        o->ObjectiveStartedEvent.remove(this, &ObjectiveEnemySpawner::onObjectiveStarted);
        o->ObjectiveCompletedEvent.remove(this, &ObjectiveEnemySpawner::onObjectiveCompleted);
    }
    EnemySpawner::onDestroy();
}

void ObjectiveEnemySpawner::ownStartUp() {
    // The number of the next wave, counted from 1: with waves at 3, update stops launching once
    // this reads 4.
    currentWave = 1;
    // Another kind of objective, or none, fails the cast and leaves the distances as they were.
    if (auto* area = dynamic_cast<AreaObjective*>(objective.get())) {
        respawnRadius = area->GetAreaRadius();
        distanceFromCenter = respawnRadius;
    }
}

// With 4 enemies per wave and 3 waves this gives 12.
int ObjectiveEnemySpawner::GetTotalEnemiesCount() { return spawnerSettings.EnemiesPerWaveCount * waves; }

Coroutine ObjectiveEnemySpawner::spawnNewWave(EnemyMode enemyMode, bool killIfFarFromPlayer, bool ignoreActive) {
    co_await EnemySpawner::spawnNewWave(enemyMode, killIfFarFromPlayer, ignoreActive);
    // Raised only when the inherited coroutine has finished, so until then currentWave still names
    // the wave being placed.
    ++currentWave;
}

void ObjectiveEnemySpawner::update() {
    if (waves >= currentWave && isWaveDue()) startWave(spawnNewWave(EnemyMode::Chase, false, false));
}

void ObjectiveEnemySpawner::onObjectiveActivated() {
    startUp();
    // Placed while the spawner is still off: they wander the place until they notice the hero.
    startWave(spawnNewWave(EnemyMode::Normal, false, true));
}

void ObjectiveEnemySpawner::onObjectiveStarted() {
    startUp();
    // Stamped before the spawner goes active, so that no active update sees the older stamp.
    lastWaveTimestamp = Time::time();
    SetSpawnerActive(true);
}

void ObjectiveEnemySpawner::onObjectiveCompleted() { SetSpawnerActive(false); }

} // namespace hm::game

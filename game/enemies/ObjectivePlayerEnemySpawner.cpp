/*
 * Sends chasing waves around the hero between the activation and the completion of an objective.
 * The wave centre is a stored position: followPlayer refreshes it at start-up, at activation and
 * in each active update, and waveCentre hands it to the inherited spawner.
 */
#include "game/enemies/ObjectivePlayerEnemySpawner.h"

#include "game/mission/LevelController.h"
#include "game/objectives/Objective.h"

namespace hm::game {

void ObjectivePlayerEnemySpawner::awake() {
    if (!objective) objective = getComponent<Objective>();
    // Until a hero is found, the waves centre on the spawner's own place.
    _followedPosition = transform()->position();
    if (Objective* o = objective.get()) {
        o->ObjectiveActivatedEvent.add(this, &ObjectivePlayerEnemySpawner::onObjectiveActivated);
        o->ObjectiveCompletedEvent.add(this, &ObjectivePlayerEnemySpawner::onObjectiveCompleted);
    }
}

void ObjectivePlayerEnemySpawner::onDestroy() {
    if (Objective* o = objective.get()) {
        o->ObjectiveActivatedEvent.remove(this, &ObjectivePlayerEnemySpawner::onObjectiveActivated);
        o->ObjectiveCompletedEvent.remove(this, &ObjectivePlayerEnemySpawner::onObjectiveCompleted);
    }
    EnemySpawner::onDestroy();
}

void ObjectivePlayerEnemySpawner::ownStartUp() {
    // Counted from 0 against an inclusive limit: with waves at 1, waves may start at counts 0 and
    // 1, and update stops at 2.
    currentWave = 0;
    distanceFromCenter = respawnRadius;
    if (LevelController* level = LevelController::Instance())
        if (GameObject* hero = level->player.get()) playerTransform = hero->transform();
    followPlayer();
}

void ObjectivePlayerEnemySpawner::followPlayer() {
    // Without a hero transform the last known position stands.
    if (Transform* t = playerTransform.get()) _followedPosition = t->position();
}

Coroutine ObjectivePlayerEnemySpawner::spawnNewWave(EnemyMode enemyMode, bool killIfFarFromPlayer, bool ignoreActive) {
    co_await EnemySpawner::spawnNewWave(enemyMode, killIfFarFromPlayer, ignoreActive);
    ++currentWave;
}

void ObjectivePlayerEnemySpawner::update() {
    if (!isSpawnerActive) return;
    followPlayer();
    if (waves >= currentWave && isWaveDue()) startWave(spawnNewWave(EnemyMode::Chase, true, false));
}

void ObjectivePlayerEnemySpawner::onObjectiveActivated() {
    startUp();
    followPlayer();
    // The last argument lets this wave ignore the active state, since the spawner is switched on
    // only afterwards.
    startWave(spawnNewWave(EnemyMode::Chase, true, true));
    SetSpawnerActive(true);
}

void ObjectivePlayerEnemySpawner::onObjectiveCompleted() { SetSpawnerActive(false); }

} // namespace hm::game

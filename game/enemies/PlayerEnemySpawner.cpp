#include "game/enemies/PlayerEnemySpawner.h"

#include "engine/time/Time.h"
#include "game/mission/LevelController.h"

namespace hm::game {

void PlayerEnemySpawner::ownStartUp() {
    lastWaveTimestamp = Time::time();
    distanceFromCenter = spawnRadius;
}

void PlayerEnemySpawner::update() {
    // A copy of the hero (a ghost ally) carries the component too, but only the hero sends waves.
    LevelController* level = LevelController::Instance();
    if (level && level->player.get() != gameObject()) return;
    if (isWaveDue()) startWave(spawnNewWave(EnemyMode::Normal, true, false));
}

} // namespace hm::game

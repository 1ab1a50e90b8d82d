#include "game/enemies/PlayerEnemySpawner.h"

#include "engine/time/Time.h"

namespace hm::game {

void PlayerEnemySpawner::ownStartUp() {
    lastWaveTimestamp = Time::time();
    distanceFromCenter = spawnRadius;
}

void PlayerEnemySpawner::update() {
    if (isWaveDue()) startWave(spawnNewWave(EnemyMode::Normal, true, false));
}

} // namespace hm::game

#pragma once

#include "game/enemies/EnemySpawner.h"

namespace hm::game {

// The hero's own spawner, on the hero object: while it is switched on, a wave of wandering
// enemies around the hero every `WaveInterval`, each sent back to its pool once it is far away
// and has lost interest.
class PlayerEnemySpawner : public EnemySpawner {
    HM_COMPONENT(PlayerEnemySpawner)

public:
    // Radius of the circle around the hero on which the waves look for points.
    float spawnRadius = 20.0f;

protected:
    void ownStartUp() override;
    void update() override;
    bool usesFrameUpdates() const override { return true; }
};

} // namespace hm::game

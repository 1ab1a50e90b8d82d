#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/enemies/EnemySpawnerSettings.h"

namespace hm::game {

struct EnemySpecs;

// The base of every wave spawner. So far only what the enemy pool sizing reads: the spawner's
// cap, and the rows of the enemies it can spawn (the live-event modes' spawners report theirs).
class EnemySpawner : public Behaviour {
    HM_COMPONENT(EnemySpawner)

public:
    EnemySpawnerSettings spawnerSettings;

    // The enemy rows this spawner can spawn, each once; none for a spawner that does not say.
    virtual std::optional<std::vector<EnemySpecs*>> GetSpawnerEnemySpecs() { return std::nullopt; }
    int GetMaxEnemiesCount() const { return spawnerSettings.MaxEnemiesCount; }
};

} // namespace hm::game

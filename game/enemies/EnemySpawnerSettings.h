#pragma once

#include <cstdint>

#include "engine/text/Fields.h"

namespace hm::game {

// The limits authored on each wave spawner.
struct EnemySpawnerSettings {
    // Cap on this spawner's enemies alive at the same time.
    std::int32_t MaxEnemiesCount = 0;
    // Enemies one weighted wave places.
    std::int32_t EnemiesPerWaveCount = 0;
    // Seconds of game time from the end of one wave to the start of the next.
    float WaveInterval = 0.0f;

    HM_FIELDS(MaxEnemiesCount, EnemiesPerWaveCount, WaveInterval)
};

} // namespace hm::game

#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/text/Fields.h"
#include "game/core/EnemyIds.h"
#include "game/enemies/EnemyMode.h"

namespace hm::game {

// One kind of enemy in a scripted horde group: how many, how far from the group's origin, and
// how they start.
struct Enemy {
    EnemyIds EnemyId = EnemyIds::ENEMY_NONE;
    std::int32_t EnemyCount = 0;
    // Radius of the spawn circle around the group's origin, in units.
    float EnemySpawnRange = 0.0f;
    ::hm::game::EnemyMode EnemyMode = ::hm::game::EnemyMode::Normal;

    HM_FIELDS(EnemyId, EnemyCount, EnemySpawnRange, EnemyMode)
};

// One group of a horde wave, placed around one point.
struct SingleSpawn {
    std::vector<Enemy> Enemies;
    Vector3 SpawnOrigin;

    HM_FIELDS(Enemies, SpawnOrigin)
};

// A scripted wave of the live-event horde mode, its groups placed in order.
struct HordeWave {
    std::vector<SingleSpawn> SingleSpawns;

    // Every enemy the wave places.
    int GetEnemiesCount() const {
        long long total = 0;
        for (const SingleSpawn& group : SingleSpawns)
            for (const Enemy& e : group.Enemies) total += e.EnemyCount > 0 ? e.EnemyCount : 0;
        return total > 1000000000 ? 1000000000 : static_cast<int>(total);
    }

    HM_FIELDS(SingleSpawns)
};

// A wave of a timed, endless list: it starts `NextWaveInterval` seconds after the previous wave
// finished placing its enemies; after the first pass through the list only loopable waves return.
struct LoopableWave : HordeWave {
    bool IsLoopable = false;
    float NextWaveInterval = 0.0f;

    HM_FIELDS(SingleSpawns, IsLoopable, NextWaveInterval)
};

} // namespace hm::game

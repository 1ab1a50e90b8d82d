#pragma once

#include <cmath>

#include "engine/core/Behaviour.h"

namespace hm::game {

// The city's pre-placed enemies, a few per cell of a coarse grid over the map. So far only the
// count the enemy pool sizing reads.
class CityEnemySpawner : public Behaviour {
    HM_COMPONENT(CityEnemySpawner)

public:
    // Fraction of the map per grid cell side.
    float mapDivisionFactor = 0.2f;
    // Enemies planned per cell.
    int perAreaMonsterCount = 3;
    // Placement distance from the hero.
    float distanceWhereWeActivateEnemy = 30.0f;

    // The most enemies it places: ceil(1 / mapDivisionFactor)² per-cell counts (75 by default).
    int GetMaxEnemiesCount() const {
        if (!(mapDivisionFactor > 0.0f)) return 0;
        const double cells = std::ceil(1.0 / static_cast<double>(mapDivisionFactor));
        const double total = cells * cells * perAreaMonsterCount;
        return total > 1e9 ? 1000000000 : static_cast<int>(total);
    }

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

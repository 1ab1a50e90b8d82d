#pragma once

#include "game/citymap/Grid2D.h"

namespace hm {
class Transform;
}

namespace hm::game {

class MapGeneratorPrefabs;

// The water surface: one surface piece per 6 × 6-cell block that holds any water, lowered below
// the ground, under "WaterContainer".
class MapGeneratorWaterPlacer {
public:
    static constexpr int kBlockCells = 6;

    void PlaceTiles(MapGeneratorPrefabs& prefabs, const Grid2D<int>& mapData, Transform* parent);
};

} // namespace hm::game

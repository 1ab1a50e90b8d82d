#pragma once

#include "game/citymap/Grid2D.h"

namespace hm {
class Transform;
}

namespace hm::game {

class MapGeneratorPrefabs;

// The colliders the navigation surface is baked from: one floor box whose top face is the whole
// map at height 0, and a modifier collider on every water cell surrounded by water.
class MapGeneratorCollidersPlacer {
public:
    void PlaceTiles(MapGeneratorPrefabs& prefabs, const Grid2D<int>& mapData, Transform* parent);

    static bool areNeighboursWater(int x, int y, const Grid2D<int>& mapData);
};

} // namespace hm::game

#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector2Int.h"

namespace hm {
class Transform;
}

namespace hm::game {

class MapGeneratorPrefabs;

// The bridge pieces, from the "bridges" pairs (first and last cell of a bridge on its first
// sidewalk line): a start piece across the road at the inner end, a railing edge on both sidewalk
// lines of every cell and a pier every third cell, under "BridgesContainer".
class MapGeneratorBridgesPlacer {
public:
    void PlaceTiles(MapGeneratorPrefabs& prefabs, const std::vector<Vector2Int>& bridges, Transform* parent);
};

} // namespace hm::game

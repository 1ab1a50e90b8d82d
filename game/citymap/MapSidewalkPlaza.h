#pragma once

#include <vector>

#include "engine/math/RectInt.h"
#include "engine/math/Vector2Int.h"

namespace hm::game {

// One plaza: a 4-connected area of open sidewalk cells and the smallest rectangle holding them.
struct MapSidewalkPlaza {
    RectInt Bounds;
    std::vector<Vector2Int> TilePoints;
};

} // namespace hm::game

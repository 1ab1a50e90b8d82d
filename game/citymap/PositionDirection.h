#pragma once

#include "engine/math/Vector2Int.h"

namespace hm::game {

// A grid cell with a heading: a candidate road start.
struct PositionDirection {
    Vector2Int Position;
    Vector2Int Direction;

    friend bool operator==(const PositionDirection&, const PositionDirection&) = default;
};

} // namespace hm::game

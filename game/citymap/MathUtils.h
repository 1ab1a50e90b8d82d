#pragma once

#include "engine/math/Vector2Int.h"
#include "game/citymap/Grid2D.h"

namespace hm::game {

// Integer grid functions shared by every pass of the city generator.
class MathUtils {
public:
    MathUtils() = delete;

    template <class T>
    static bool IsOutOfBounds(Vector2Int point, const Grid2D<T>& array) {
        return point.x < 0 || point.y < 0 || point.x > array.getLength(0) - 1 || point.y > array.getLength(1) - 1;
    }
    // Quarter turns are exact; any other angle turns counter-clockwise in floating point and rounds
    // each coordinate, halves to the even neighbour.
    static Vector2Int RotateVector2Int(Vector2Int vector, float angle);
    // Heading in degrees of a unit grid direction: up 0, right 90, down 180, left 270; anything else 0.
    static float Vector2IntToRotation(Vector2Int vector);
    // The sign of x when x is not 0, else the sign of y; x takes precedence.
    static Vector2Int NormalizeDirection(Vector2Int vector);
};

} // namespace hm::game

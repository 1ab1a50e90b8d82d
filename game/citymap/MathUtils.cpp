/*
 * Quarter turns, headings and axis snapping for grid directions. Rotation counts counter-clockwise
 * while headings grow clockwise, so an angle from one function cannot be fed to the other
 * unchanged.
 */
#include "game/citymap/MathUtils.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace hm::game {

Vector2Int MathUtils::RotateVector2Int(Vector2Int vector, float angle) {
    if (angle == 0.0f) return vector;
    if (angle == 90.0f) return {-vector.y, vector.x};
    if (angle == 180.0f) return {-vector.x, -vector.y};
    if (angle == 270.0f) return {vector.y, -vector.x};
    // Rounding does not keep the length: (1, 0) turned by 45 degrees becomes (1, 1).
    const double radians = static_cast<double>(angle) * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    const float x = static_cast<float>(vector.x);
    const float y = static_cast<float>(vector.y);
    return {Mathf::roundToInt(x * c - y * s), Mathf::roundToInt(x * s + y * c)};
}

float MathUtils::Vector2IntToRotation(Vector2Int vector) {
    if (vector == Vector2Int(0, 1)) return 0.0f;
    if (vector == Vector2Int(1, 0)) return 90.0f;
    if (vector == Vector2Int(0, -1)) return 180.0f;
    if (vector == Vector2Int(-1, 0)) return 270.0f;
    // A zero or diagonal vector gives the same result as up, so callers cannot tell them apart.
    return 0.0f;
}

Vector2Int MathUtils::NormalizeDirection(Vector2Int vector) {
    // A diagonal loses its y part: (3, -5) becomes (1, 0).
    if (vector.x > 0) return {1, 0};
    if (vector.x < 0) return {-1, 0};
    if (vector.y > 0) return {0, 1};
    if (vector.y < 0) return {0, -1};
    return {0, 0};
}

} // namespace hm::game

/*
 * Converts float vectors to grid coordinates by passing each axis separately to the matching Mathf
 * rounding function, which sets the rounding rule.
 */
#include "engine/math/Vector2Int.h"

#include "engine/math/Mathf.h"

namespace hm {

Vector2Int Vector2Int::floorToInt(Vector2 v) { return {Mathf::floorToInt(v.x), Mathf::floorToInt(v.y)}; }
Vector2Int Vector2Int::ceilToInt(Vector2 v) { return {Mathf::ceilToInt(v.x), Mathf::ceilToInt(v.y)}; }
Vector2Int Vector2Int::roundToInt(Vector2 v) { return {Mathf::roundToInt(v.x), Mathf::roundToInt(v.y)}; }

} // namespace hm

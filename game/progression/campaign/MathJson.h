#pragma once

// JSON forms of the engine's maths types used by authored data (difficulty curves, lighting,
// tile grids). Found by the JSON reader and writer through argument-dependent lookup, so they live
// in the types' own namespace. Include this header wherever such a field is read or written.
//
//   AnimationCurve: [[time, value], [time, value, inTangent, outTangent], ...] (two-number keys get
//                   smooth tangents), or one number for a flat curve; written with all four numbers.
//   Vector2, Vector2Int, Vector3: [x, y(, z)] or {"x":..,"y":..(,"z":..)}.
//   Color: "#RRGGBB" / "#RRGGBBAA", [r, g, b(, a)] (0..1) or {"r","g","b","a"}; written as [r, g, b, a].

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/text/Json.h"

namespace hm {

JsonValue toJsonCustom(const AnimationCurve& curve);
bool fromJsonCustom(const JsonValue& j, AnimationCurve& out);

JsonValue toJsonCustom(const Vector2& v);
bool fromJsonCustom(const JsonValue& j, Vector2& out);

JsonValue toJsonCustom(const Vector2Int& v);
bool fromJsonCustom(const JsonValue& j, Vector2Int& out);

JsonValue toJsonCustom(const Vector3& v);
bool fromJsonCustom(const JsonValue& j, Vector3& out);

JsonValue toJsonCustom(const Color& c);
bool fromJsonCustom(const JsonValue& j, Color& out);

} // namespace hm

#pragma once
#include "engine/math/Vector3.h"

namespace hm {

// A half-line from `origin` along `direction` (kept unit length; a zero direction stays zero).
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();

  constexpr Ray() = default;
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

  Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace hm

#pragma once
#include <cmath>

#include "engine/math/Quaternion.h"

namespace hm::detail {

// What Quaternion::normalize answers, where a hot loop can see it (every world matrix worked out
// normalises its rotation): one definition for both, so they cannot drift apart.
inline Quaternion unitQuaternion(Quaternion q) {
  const float m = std::sqrt(Quaternion::dot(q, q));
  if (m < 1e-12f) return Quaternion::identity();
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

}  // namespace hm::detail

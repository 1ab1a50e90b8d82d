#pragma once
#include "engine/math/Vector3.h"

namespace hm {

// The answer of a navigation surface query.
struct NavMeshHit {
  Vector3 position = Vector3::positiveInfinity();
  Vector3 normal;
  float distance = 0;
  // Area bit of the surface found (1 << area).
  int mask = 0;
  bool hit = false;
};

}  // namespace hm

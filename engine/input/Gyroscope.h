#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace hm {

// The device's gyroscope. Without one the attitude stays identity and the rates zero.
struct Gyroscope {
  bool enabled = false;
  float updateInterval = 1.0f / 60.0f;
  Vector3 rotationRate;          // radians per second about x, y, z
  Vector3 rotationRateUnbiased;
  Quaternion attitude = Quaternion::identity();
  Vector3 gravity{0, -1, 0};
};

}  // namespace hm

#pragma once

namespace hm {

// How Rigidbody::addForce interprets its vector.
enum class ForceMode {
  Force,           // newtons, spread over the next fixed step (mass matters)
  Acceleration,    // m/s², spread over the next fixed step (mass ignored)
  Impulse,         // N·s, applied at once (mass matters)
  VelocityChange,  // m/s, applied at once (mass ignored)
};

// How a rigid body's contacts are found. Discrete tests the pose at the end of each fixed step, so
// a body that moves further than a target is wide in one step can pass it unseen. Continuous also
// sweeps the body's colliders along the step's path (transform moves included), so a fast
// projectile still meets what it crossed.
enum class CollisionDetectionMode { Discrete, Continuous };

// Whether a query reports trigger colliders. UseGlobal defers to Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Axes a rigid body may not move or turn along. Values are the familiar bit layout so masks
// read the same in data.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
  FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
  FreezeAll = (1 << 1) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5) | (1 << 6),
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & static_cast<int>(RigidbodyConstraints::FreezeAll));
}
constexpr bool hasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag) && static_cast<int>(flag) != 0;
}

}  // namespace hm

#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace hm {

// One live particle, in the system's simulation space (local to its transform, or world).
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float startLifetime = 1.0f;
  // Seconds left; a particle at or below 0 is dead and gone at the next step.
  float remainingLifetime = 1.0f;
  float startSize = 1.0f;
  Color startColor = Color::white();
  float rotation = 0.0f;         // degrees about the view axis
  float angularVelocity = 0.0f;  // degrees per second
  std::uint32_t randomSeed = 0;

  float age() const { return startLifetime - remainingLifetime; }
  // 0 at birth, 1 at death.
  float normalizedAge() const {
    if (startLifetime <= 0) return 1.0f;
    float t = 1.0f - remainingLifetime / startLifetime;
    return t < 0 ? 0 : (t > 1 ? 1 : t);
  }
};

}  // namespace hm

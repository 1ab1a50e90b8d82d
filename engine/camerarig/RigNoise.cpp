#include "engine/camerarig/RigNoise.h"

#include "engine/math/Mathf.h"

namespace hm {

namespace {
// Each axis reads its own row of the noise lattice; the seed moves all rows. Offsets are not
// whole numbers so no row sits on the lattice (where the noise is flat 0.5).
float channel(float phase, int seed, int axis) {
  float row = 3.37f + static_cast<float>(axis) * 17.71f + static_cast<float>(seed % 1000) * 5.13f;
  return Mathf::perlinNoise(phase + 0.29f, row) * 2.0f - 1.0f;
}
}  // namespace

void RigNoise::advance(float dt) {
  if (dt > 0) phase_ += dt * frequency * frequencyGain;
}

Vector3 RigNoise::positionOffset() const {
  if (amplitudeGain == 0) return Vector3::zero();
  return {positionAmplitude.x * amplitudeGain * channel(phase_, seed, 0),
          positionAmplitude.y * amplitudeGain * channel(phase_, seed, 1),
          positionAmplitude.z * amplitudeGain * channel(phase_, seed, 2)};
}

Vector3 RigNoise::rotationOffset() const {
  if (amplitudeGain == 0) return Vector3::zero();
  return {rotationAmplitude.x * amplitudeGain * channel(phase_, seed, 3),
          rotationAmplitude.y * amplitudeGain * channel(phase_, seed, 4),
          rotationAmplitude.z * amplitudeGain * channel(phase_, seed, 5)};
}

}  // namespace hm

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace hm {

// Hand-held wobble of a virtual camera: smooth noise on position and rotation, scaled by two
// gains that game code raises for a shake and lowers back to rest. With both gains at 0 (the
// default) the camera stands still. The noise is a pure function of time and seed, so a headless
// run with a fixed frame time wobbles the same way every time.
class RigNoise : public Behaviour {
  HM_COMPONENT(RigNoise)

 public:
  // Scale of the profile's amplitudes (0: no wobble).
  float amplitudeGain = 0;
  // Scale of the profile's frequencies (0: the wobble freezes where it is).
  float frequencyGain = 0;

  // The profile: at gains of 1, world units of positional wobble per axis, degrees of rotational
  // wobble per axis, and wobbles per second.
  Vector3 positionAmplitude{0.25f, 0.25f, 0.25f};
  Vector3 rotationAmplitude{1.0f, 1.0f, 0.5f};
  float frequency = 1.0f;
  int seed = 0;

  bool usesFrameUpdates() const override { return false; }

  // Advances the noise clock by dt seconds at frequencyGain x frequency (the rig brain calls it
  // once per frame for the live virtual camera).
  void advance(float dt);
  // The current offsets: position in the camera's local axes, rotation as Euler degrees.
  Vector3 positionOffset() const;
  Vector3 rotationOffset() const;
  // The noise clock (wobbles elapsed).
  float phase() const { return phase_; }

 private:
  float phase_ = 0;
};

}  // namespace hm

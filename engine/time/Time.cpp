/*
 * Puts the shared clock back to its start values, matching the initialisers declared in Time.h.
 */
#include "engine/time/Time.h"

namespace hm {

void Time::reset() {
  deltaTime_ = unscaledDeltaTime_ = smoothDeltaTime_ = 0;
  fixedDeltaTime_ = 0.02f;
  maximumDeltaTime_ = 1.0f / 3.0f;
  time_ = fixedTime_ = unscaledTime_ = realtime_ = levelLoadTime_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
  inFixedStep_ = false;
}

}  // namespace hm

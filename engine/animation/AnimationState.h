#pragma once
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"

namespace hm {

// One clip's playback inside a legacy Animation: its own time, speed and weight.
class AnimationState {
 public:
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float time = 0.0f;  // seconds
  float speed = 1.0f;
  float weight = 1.0f;
  bool enabled = false;
  // Default: the clip's own wrap mode, then the Animation's.
  WrapMode wrapMode = WrapMode::Default;

  float length() const { return clip ? clip->length() : 0.0f; }
  float normalizedTime() const {
    float l = length();
    return l > 0 ? time / l : 0.0f;
  }
  void setNormalizedTime(float t) { time = t * length(); }

 private:
  friend class Animation;
  float targetWeight_ = 1.0f;
  float fadeRate_ = 0.0f;  // weight per second; 0: no fade
  bool fresh_ = true;      // events at the start time fire on the first advance
};

}  // namespace hm

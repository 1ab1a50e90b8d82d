#pragma once
#include <string>

namespace hm {

// A snapshot of the state a layer is in (or fading into).
struct AnimatorStateInfo {
  int fullPathHash = 0;   // "Layer.State"
  int shortNameHash = 0;  // "State"
  int tagHash = 0;
  // Loops completed plus the fraction of the current one; keeps growing past 1 on one-shot states.
  float normalizedTime = 0.0f;
  float length = 0.0f;
  float speed = 1.0f;
  float speedMultiplier = 1.0f;
  bool loop = false;
  bool valid = false;

  // Matches the state's own name or its "Layer.State" path.
  bool isName(const std::string& name) const;
  bool isTag(const std::string& tag) const;
};

}  // namespace hm

#pragma once
#include "engine/math/Vector2.h"

namespace hm {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are pixels, origin bottom-left.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 rawPosition;     // where it began
  Vector2 deltaPosition;   // moved since the last frame
  float deltaTime = 0;     // seconds since its last change
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

const char* touchPhaseName(TouchPhase p);

}  // namespace hm

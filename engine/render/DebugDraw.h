#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace hm {

// Lines for looking at what the code does (aim lines, paths). Drawn by every camera in debug
// builds only; release builds drop the calls.
class DebugDraw {
 public:
  // duration in seconds of game time; 0 draws for one frame.
  static void drawLine(Vector3 start, Vector3 end, Color color = Color::white(), float duration = 0,
                       bool depthTest = true);
  static void drawRay(Vector3 start, Vector3 dir, Color color = Color::white(), float duration = 0,
                      bool depthTest = true) {
    drawLine(start, start + dir, color, duration, depthTest);
  }
};

}  // namespace hm

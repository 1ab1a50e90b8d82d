#pragma once
#include <string>
#include <vector>

#include "engine/input/Gyroscope.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace hm {

// What the player does, as of this frame's Input phase. Screen positions are pixels with the
// origin at the bottom left. Without an engine every query answers "nothing pressed".
class Input {
 public:
  // Fingers on the screen, including those lifted this frame (phase Ended or Canceled). With
  // no touch screen the left mouse button is finger 0.
  static int touchCount();
  // Out of range: logged, and a default touch is returned.
  static Touch getTouch(int index);
  static std::vector<Touch> touches();
  static bool touchSupported();
  static bool multiTouchEnabled();
  static void setMultiTouchEnabled(bool enabled);

  // 0 left, 1 right, 2 middle.
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();
  static bool mousePresent() { return true; }

  static bool getKey(KeyCode key);
  static bool getKeyDown(KeyCode key);
  static bool getKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  // Characters typed this frame.
  static std::string inputString();

  static Gyroscope& gyro();
};

}  // namespace hm

#pragma once
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace hm {

// Input for tests and headless runs: events queued for coming frames of the running engine and
// applied through the same state the window feeds. `frame` counts from the next frame: 0 is the
// next Input phase, 1 the one after. Positions are pixels, origin bottom-left.
class ScriptedInput {
 public:
  static void touchBegin(int fingerId, Vector2 position, int frame = 0);
  static void touchMove(int fingerId, Vector2 position, int frame = 0);
  static void touchEnd(int fingerId, int frame = 0);
  static void touchCancel(int fingerId, int frame = 0);
  // Finger down at `frame`, up the frame after.
  static void tap(Vector2 position, int fingerId = 0, int frame = 0);
  // Down at `from` at `frame`, then `steps` moves evenly to `to`, one a frame, then up.
  static void drag(int fingerId, Vector2 from, Vector2 to, int steps, int frame = 0);

  static void keyDown(KeyCode key, int frame = 0);
  static void keyUp(KeyCode key, int frame = 0);
  // Down at `frame`, up `holdFrames` frames later (at least one).
  static void keyPress(KeyCode key, int holdFrames = 1, int frame = 0);

  static void mouseMove(Vector2 position, int frame = 0);
  static void mouseDown(int button, Vector2 position, int frame = 0);
  static void mouseUp(int button, Vector2 position, int frame = 0);
  static void click(Vector2 position, int button = 0, int frame = 0);
  static void scroll(Vector2 delta, int frame = 0);
  static void type(const std::string& text, int frame = 0);
  static void gyro(Quaternion attitude, Vector3 rotationRate = {}, int frame = 0);

  static void setTouchSupported(bool supported);
  static size_t pendingEvents();
  static void clear();
};

}  // namespace hm

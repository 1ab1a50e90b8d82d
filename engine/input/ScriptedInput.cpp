/*
 * Turns calls for touches, keys, mouse, text and gyro into InputEvent values and schedules them on
 * the current InputSystem for a coming frame. Every event goes through queue(), which drops it
 * when no system is current, so nothing is kept here for a later one. Compound gestures such as
 * tap, drag and click are chains of the single-event calls at rising frame offsets.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"

namespace hm {

namespace {
void queue(const InputEvent& e, int frame) {
  auto* s = InputSystem::current();
  if (!s) {
    Debug::logError("ScriptedInput: no engine is running; the event is dropped");
    return;
  }
  if (frame < 0) {
    Debug::logWarning("ScriptedInput: a negative frame offset means the next frame");
    frame = 0;
  }
  // Offsets count from the frame after the current one: at frame count 10, offset 0 lands on frame
  // 11 and offset 2 on frame 13.
  s->schedule(e, Time::frameCount() + 1 + frame);
}

// The mouse button factories take only the button, so the position is added here together with the
// flag that marks it as present.
InputEvent positioned(InputEvent e, Vector2 p) {
  e.position = p;
  e.hasPosition = true;
  return e;
}
}  // namespace

void ScriptedInput::touchBegin(int id, Vector2 p, int frame) { queue(InputEvent::touchBegin(id, p), frame); }
void ScriptedInput::touchMove(int id, Vector2 p, int frame) { queue(InputEvent::touchMove(id, p), frame); }
void ScriptedInput::touchEnd(int id, int frame) { queue(InputEvent::touchEnd(id), frame); }
void ScriptedInput::touchCancel(int id, int frame) { queue(InputEvent::touchCancel(id), frame); }

void ScriptedInput::tap(Vector2 p, int id, int frame) {
  touchBegin(id, p, frame);
  touchEnd(id, frame + 1);
}

void ScriptedInput::drag(int id, Vector2 from, Vector2 to, int steps, int frame) {
  // At least one move keeps the divisor below nonzero and still brings the finger to `to`.
  steps = std::max(1, steps);
  touchBegin(id, from, frame);
  for (int i = 1; i <= steps; ++i) {
    // With 4 steps t runs 0.25, 0.5, 0.75, 1, so the last move lands on `to` and the finger lifts
    // at frame + 5.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    touchMove(id, Vector2::lerp(from, to, t), frame + i);
  }
  touchEnd(id, frame + steps + 1);
}

void ScriptedInput::keyDown(KeyCode k, int frame) { queue(InputEvent::keyDown(k), frame); }
void ScriptedInput::keyUp(KeyCode k, int frame) { queue(InputEvent::keyUp(k), frame); }

void ScriptedInput::keyPress(KeyCode k, int holdFrames, int frame) {
  keyDown(k, frame);
  keyUp(k, frame + std::max(1, holdFrames));
}

void ScriptedInput::mouseMove(Vector2 p, int frame) { queue(InputEvent::mouseMove(p), frame); }
void ScriptedInput::mouseDown(int b, Vector2 p, int frame) { queue(positioned(InputEvent::mouseDown(b), p), frame); }
void ScriptedInput::mouseUp(int b, Vector2 p, int frame) { queue(positioned(InputEvent::mouseUp(b), p), frame); }

void ScriptedInput::click(Vector2 p, int b, int frame) {
  mouseDown(b, p, frame);
  mouseUp(b, p, frame + 1);
}

void ScriptedInput::scroll(Vector2 d, int frame) {
  InputEvent e;
  e.type = InputEvent::Type::Scroll;
  e.scroll = d;
  queue(e, frame);
}

// The whole string travels in one event on one frame, not as a key press per character.
void ScriptedInput::type(const std::string& text, int frame) {
  InputEvent e;
  e.type = InputEvent::Type::Text;
  e.text = text;
  queue(e, frame);
}

void ScriptedInput::gyro(Quaternion attitude, Vector3 rate, int frame) {
  InputEvent e;
  e.type = InputEvent::Type::Gyro;
  e.attitude = attitude;
  e.rotationRate = rate;
  queue(e, frame);
}

void ScriptedInput::setTouchSupported(bool supported) {
  if (auto* s = InputSystem::current()) s->touchSupported = supported;
}

size_t ScriptedInput::pendingEvents() {
  auto* s = InputSystem::current();
  return s ? s->scheduledCount() : 0;
}

void ScriptedInput::clear() {
  if (auto* s = InputSystem::current()) s->clearScheduled();
}

}  // namespace hm

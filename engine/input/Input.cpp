/*
 * Forwards each static query to the current engine's InputSystem, which the first call creates if
 * needed, and falls back to a fixed answer when there is no engine.
 */
#include "engine/input/Input.h"

#include "engine/app/Debug.h"
#include "engine/input/InputSystem.h"

namespace hm {

namespace {
InputSystem* sys() { return InputSystem::current(); }
}  // namespace

int Input::touchCount() {
  auto* s = sys();
  return s ? static_cast<int>(s->touches().size()) : 0;
}

// A bad index yields a touch with fingerId -1 and phase Canceled, so a caller can tell it from a
// finger on the screen. With no engine every index is bad, and the message reports 0 touches.
Touch Input::getTouch(int index) {
  auto* s = sys();
  if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) {
    Debug::logError("Input::getTouch(" + std::to_string(index) + "): there are " + std::to_string(touchCount()) +
                    " touches");
    Touch t;
    t.fingerId = -1;
    t.phase = TouchPhase::Canceled;
    return t;
  }
  return s->touches()[static_cast<size_t>(index)];
}

std::vector<Touch> Input::touches() {
  auto* s = sys();
  return s ? s->touches() : std::vector<Touch>{};
}

bool Input::touchSupported() {
  auto* s = sys();
  return s && s->touchSupported;
}

// Answers true without an engine, in line with InputSystem's own default.
bool Input::multiTouchEnabled() {
  auto* s = sys();
  return !s || s->multiTouchEnabled;
}

// Without an engine the setting is dropped, not remembered for a later one.
void Input::setMultiTouchEnabled(bool enabled) {
  if (auto* s = sys()) s->multiTouchEnabled = enabled;
}

bool Input::getMouseButton(int b) {
  auto* s = sys();
  return s && s->mouseButton(b);
}
bool Input::getMouseButtonDown(int b) {
  auto* s = sys();
  return s && s->mouseButtonDown(b);
}
bool Input::getMouseButtonUp(int b) {
  auto* s = sys();
  return s && s->mouseButtonUp(b);
}
Vector3 Input::mousePosition() {
  auto* s = sys();
  return s ? Vector3(s->mousePosition()) : Vector3::zero();
}
Vector2 Input::mouseScrollDelta() {
  auto* s = sys();
  return s ? s->mouseScrollDelta() : Vector2::zero();
}

bool Input::getKey(KeyCode k) {
  auto* s = sys();
  return s && s->key(k);
}
bool Input::getKeyDown(KeyCode k) {
  auto* s = sys();
  return s && s->keyDown(k);
}
bool Input::getKeyUp(KeyCode k) {
  auto* s = sys();
  return s && s->keyUp(k);
}
bool Input::anyKey() {
  auto* s = sys();
  return s && s->anyKey();
}
bool Input::anyKeyDown() {
  auto* s = sys();
  return s && s->anyKeyDown();
}
std::string Input::inputString() {
  auto* s = sys();
  return s ? s->inputString() : std::string();
}

Gyroscope& Input::gyro() {
  if (auto* s = sys()) return s->gyro();
  static Gyroscope none;
  none = Gyroscope{};
  return none;
}

}  // namespace hm

/*
 * Carries one input happening as a plain value whose type decides which of the other fields count.
 * The factories fill in the fields for the common kinds; scroll, text and gyro events are built by
 * setting the fields directly.
 */
#pragma once
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace hm {

// A raw happening from a back end (window events or a script), applied in the Input phase.
struct InputEvent {
  enum class Type { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, Scroll, TouchBegin, TouchMove, TouchEnd, TouchCancel, Text, Gyro };
  Type type = Type::KeyDown;
  KeyCode key = KeyCode::None;
  int button = 0;
  int fingerId = 0;
  // Tells a real position from the default one. Touch moves without it are ignored, and a touch
  // end without it leaves the finger at its last position.
  bool hasPosition = false;
  Vector2 position;  // pixels, origin bottom-left
  Vector2 scroll;
  std::string text;
  Vector3 rotationRate;
  Quaternion attitude = Quaternion::identity();

  static InputEvent keyDown(KeyCode k) { return withKey(Type::KeyDown, k); }
  static InputEvent keyUp(KeyCode k) { return withKey(Type::KeyUp, k); }
  // Sets no position, so the press happens wherever the last mouse event left the pointer.
  static InputEvent mouseDown(int button) { return withButton(Type::MouseDown, button); }
  static InputEvent mouseUp(int button) { return withButton(Type::MouseUp, button); }
  static InputEvent mouseMove(Vector2 p) { return at(Type::MouseMove, 0, p); }
  static InputEvent touchBegin(int id, Vector2 p) { return at(Type::TouchBegin, id, p); }
  static InputEvent touchMove(int id, Vector2 p) { return at(Type::TouchMove, id, p); }
  // For sources that do not know where the finger lifted; the overload below also applies a last
  // movement.
  static InputEvent touchEnd(int id) { return at(Type::TouchEnd, id, {}, false); }
  static InputEvent touchEnd(int id, Vector2 p) { return at(Type::TouchEnd, id, p); }
  static InputEvent touchCancel(int id) { return at(Type::TouchCancel, id, {}, false); }

 private:
  static InputEvent withKey(Type t, KeyCode k) {
    InputEvent e;
    e.type = t;
    e.key = k;
    return e;
  }
  static InputEvent withButton(Type t, int b) {
    InputEvent e;
    e.type = t;
    e.button = b;
    return e;
  }
  // Mouse moves share this with touches and pass 0 as an unused finger id.
  static InputEvent at(Type t, int id, Vector2 p, bool has = true) {
    InputEvent e;
    e.type = t;
    e.fingerId = id;
    e.position = p;
    e.hasPosition = has;
    return e;
  }
};

}  // namespace hm

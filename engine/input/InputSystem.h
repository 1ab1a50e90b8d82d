#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace hm {

// The input state of one engine, updated once a frame in the Input phase from the events the
// window back end posts and the events a script queued for that frame. Game code reads it
// through the static Input API and cannot tell the sources apart.
//
// Each control (a key, a mouse button, a finger) changes at most once a frame: a press and
// release that arrive together are spread over two frames, so a quick tap is never lost and
// "down" and "up" are each seen for one frame.
class InputSystem : public EngineService {
 public:
  static constexpr int kMouseButtons = 3;

  InputSystem();
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // The running engine's input, made on first use; null without an engine.
  static InputSystem* current();

  // Back-end side: an event for the coming (or current, inside the Input phase) frame.
  void post(const InputEvent& e);
  // Script side: an event for the Input phase of an absolute frame number (Time::frameCount).
  void schedule(const InputEvent& e, int frame);
  size_t scheduledCount() const;
  void clearScheduled();

  // Applies everything due; the Input phase hook calls it.
  void update();

  // State (see Input for the meanings).
  // Mouse0..Mouse2 read the mouse buttons.
  bool key(KeyCode k) const { return valid(k) && button(k).held; }
  bool keyDown(KeyCode k) const { return valid(k) && button(k).down; }
  bool keyUp(KeyCode k) const { return valid(k) && button(k).up; }
  bool anyKey() const;
  bool anyKeyDown() const;
  bool mouseButton(int b) const { return b >= 0 && b < kMouseButtons && mouse_[static_cast<size_t>(b)].held; }
  bool mouseButtonDown(int b) const { return b >= 0 && b < kMouseButtons && mouse_[static_cast<size_t>(b)].down; }
  bool mouseButtonUp(int b) const { return b >= 0 && b < kMouseButtons && mouse_[static_cast<size_t>(b)].up; }
  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseScrollDelta() const { return scroll_; }
  const std::vector<Touch>& touches() const { return touches_; }
  const std::string& inputString() const { return text_; }
  Gyroscope& gyro() { return gyro_; }

  bool touchSupported = false;
  bool multiTouchEnabled = true;
  // The left mouse button acts as finger 0 when there is no touch screen.
  bool mouseStandsInForTouch() const { return !touchSupported; }

 private:
  struct Button {
    bool held = false, down = false, up = false;
  };
  struct Scheduled {
    int frame;
    long long seq;
    InputEvent event;
  };
  static bool valid(KeyCode k) { return k > KeyCode::None && k < KeyCode::Count; }
  const Button& button(KeyCode k) const {
    if (k >= KeyCode::Mouse0 && k <= KeyCode::Mouse2)
      return mouse_[static_cast<size_t>(k) - static_cast<size_t>(KeyCode::Mouse0)];
    return keys_[index(k)];
  }
  static size_t index(KeyCode k) { return static_cast<size_t>(k); }

  // Returns false when the event must wait for the next frame.
  bool apply(const InputEvent& e);
  bool applyButton(Button& b, bool press, long long control);
  bool applyTouch(InputEvent::Type type, int id, bool hasPos, Vector2 pos);
  Touch* findTouch(int id);

  std::array<Button, static_cast<size_t>(KeyCode::Count)> keys_{};
  std::array<Button, kMouseButtons> mouse_{};
  Vector2 mousePosition_;
  Vector2 scroll_;
  std::string text_;
  std::vector<Touch> touches_;
  Gyroscope gyro_;

  std::vector<InputEvent> posted_;
  std::vector<InputEvent> carried_;  // waited from the last frame
  std::vector<Scheduled> scheduled_;
  long long seq_ = 0;
  // Controls (keys, buttons, fingers) already changed this frame, or with an event waiting.
  std::vector<long long> changedThisFrame_;
  std::vector<long long> deferredThisFrame_;
  int hookId_ = 0;
  bool inUpdate_ = false;
};

}  // namespace hm

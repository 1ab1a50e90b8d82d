#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace hm {

// Editing keys an input field understands.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return, Escape, Copy, Paste, SelectAll };

// Receives typed text and editing keys while its object is selected (input fields).
class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  virtual void onTextInput(const std::string& utf8) = 0;
  virtual void onEditKey(EditKey key) = 0;
};

// Routes pointers to the UI: raycasts the canvases under each pointer and sends enter/exit,
// down/up/click and begin-drag/drag/end-drag to the handlers there. The mouse is pointer -1,
// fingers are their finger ids. Positions are screen pixels, origin bottom-left.
//
// Each update the current event system reads Input (touches, or the mouse as pointer -1 where
// there is no touch screen, typed text and editing keys), unless inputSource is set to feed it
// instead. Tests may call processPointer directly. A disabled event system ignores input.
class EventSystem : public Behaviour {
  HM_COMPONENT(EventSystem)

 public:
  EventSystem() = default;
  EventSystem(const EventSystem& o);

  // The most recently enabled event system still enabled; null when there is none.
  static EventSystem* current();
  // When set, called instead of reading Input once per update of the current event system.
  static inline std::function<void(EventSystem&)> inputSource;

  void onEnable() override;
  void onDisable() override;
  void update() override;

  // A press further than this from where it started begins a drag (and cancels the click).
  int pixelDragThreshold = 10;

  // One pointer's state this frame: where it is and whether it is held.
  void processPointer(int pointerId, Vector2 position, bool pressed);
  // The pointer went away (a touch ended or was cancelled, the window lost the mouse): exits,
  // releases without a click and ends drags. Input fed from inside a handler is ignored.
  void cancelPointer(int pointerId);
  void processScroll(int pointerId, Vector2 position, Vector2 scrollDelta);
  // Typed text and editing keys go to the selected object (an input field).
  void processTextInput(const std::string& utf8);
  void processEditKey(EditKey key);

  // True while the pointer is over a UI object that takes raycasts.
  bool isPointerOverGameObject(int pointerId = -1) const;
  const PointerEventData* pointerData(int pointerId) const;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void setSelectedGameObject(GameObject* go);
  void setSelectedGameObject(GameObject* go, BaseEventData& eventData);
  bool alreadySelecting() const { return selecting_; }

  // Every UI object under the point, topmost first.
  void raycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  static bool compareResults(const RaycastResult& a, const RaycastResult& b);

 private:
  struct Pointer {
    PointerEventData data;
    bool pressed = false;
    bool known = false;
  };
  Pointer& pointer(int id);
  RaycastResult raycastFirst(PointerEventData& data) const;
  void handleEnterExit(PointerEventData& data, GameObject* newEnter);
  void press(PointerEventData& data, GameObject* current);
  void release(PointerEventData& data, GameObject* current, bool allowClick);
  void drag(PointerEventData& data);

  void readInput();
  void dispatchPointer(int pointerId, Vector2 position, bool pressed);
  void releaseAll();
  int dispatching_ = 0;
  bool releaseAllPending_ = false;

  std::map<int, Pointer> pointers_;
  Vector2 lastMouse_;
  bool lastMouseHeld_ = false;
  Ref<GameObject> selected_;
  bool selecting_ = false;
};

}  // namespace hm

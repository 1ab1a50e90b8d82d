#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace hm {

class EventSystem;

// What a raycast of the UI hit.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Behaviour> module;  // the GraphicRaycaster that found it
  Ref<Camera> eventCamera;  // null for overlay canvases
  float distance = 0;
  int depth = 0;         // draw order within its canvas: higher is on top
  int sortingOrder = 0;  // of the canvas it draws in
  int renderRank = 0;    // overlay canvases above camera canvases above world-space ones
  Vector2 screenPosition;
  Vector3 worldPosition;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
  virtual ~BaseEventData() = default;
  EventSystem* eventSystem;
  bool used = false;
  void use() { used = true; }
};

// One pointer (the mouse, id -1, or a finger) as the handlers see it. Positions are screen pixels
// with the origin at the bottom left.
class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };
  using BaseEventData::BaseEventData;

  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;          // movement since the last event of this pointer
  Vector2 pressPosition;
  Vector2 scrollDelta;
  float clickTime = 0;
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;     // the object that took the press (its down or click handler)
  Ref<GameObject> lastPress;
  Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
  Ref<GameObject> pointerDrag;
  std::vector<Ref<GameObject>> hovered;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool isPointerMoving() const { return delta.sqrMagnitude() > 0; }
  bool isScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.get(); }
  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.get(); }
};

}  // namespace hm

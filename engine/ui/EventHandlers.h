/*
 * Declares one small interface per UI event, so a component takes part in just the events whose
 * interfaces it inherits. EventSystem reaches the handlers through ExecuteEvents and decides the
 * order of the calls.
 */
#pragma once

namespace hm {

class BaseEventData;
class PointerEventData;

// Interfaces a component implements to receive UI events from the event system. A pointer event
// goes to the object under the pointer, or to its nearest ancestor with a live handler.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void onPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void onPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void onPointerDown(PointerEventData& eventData) = 0;
};
// Goes to the object that took the press, wherever the pointer is by then, and also when a drag
// takes over or the pointer is cancelled.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void onPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void onPointerClick(PointerEventData& eventData) = 0;
};
// Sent during the press, before any movement, to the object that would receive the drag. Clearing
// useDragThreshold here makes the drag start with the first movement.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void onInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void onBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void onDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void onEndDrag(PointerEventData& eventData) = 0;
};
// Goes to what lies under the pointer at release, before the dragged object gets onEndDrag.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void onDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void onScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void onSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void onDeselect(BaseEventData& eventData) = 0;
};

}  // namespace hm

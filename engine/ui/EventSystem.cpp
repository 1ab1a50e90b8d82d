/*
 * Turns touch, mouse and keyboard input into calls on UI handlers. The current system's update
 * feeds each pointer through a raycast and then enter/exit, press, release or drag, using state
 * kept per pointer id between frames. While handlers run, dispatching_ is above zero: nested
 * pointer, scroll and cancel calls are ignored, and letting go of the pointers after a disable
 * waits until the event is done. Text and edit keys skip the raycast and go to the selected
 * object.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/input/Input.h"
#include "engine/window/Window.h"
#include "engine/time/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiSystem.h"

namespace hm {

namespace {
// Enabled event systems, oldest first; the newest is current.
std::vector<EventSystem*>& systems() {
  static std::vector<EventSystem*> s;
  return s;
}
// In seconds of unscaled time, so slowing or pausing the game does not change it.
constexpr float kDoubleClickTime = 0.3f;
}  // namespace

// Only the drag threshold is carried over; live pointers and the selection are not.
EventSystem::EventSystem(const EventSystem& o) : Behaviour(o), pixelDragThreshold(o.pixelDragThreshold) {}

EventSystem* EventSystem::current() { return systems().empty() ? nullptr : systems().back(); }

void EventSystem::onEnable() {
  auto& s = systems();
  // Erased first so that the list never holds a system twice and enabling it again makes it the
  // newest.
  std::erase(s, this);
  s.push_back(this);
}

void EventSystem::onDisable() {
  std::erase(systems(), this);
  // A handler switching the event system off: the pointers are let go once the event is done.
  if (dispatching_ > 0) {
    releaseAllPending_ = true;
    return;
  }
  releaseAll();
}

// Needs dispatching_ to be zero, because cancelPointer does nothing during a dispatch.
void EventSystem::releaseAll() {
  releaseAllPending_ = false;
  // Whatever was pressed or hovered is let go, so no control stays stuck pressed.
  std::vector<int> ids;
  // The ids are copied out because cancelPointer erases from pointers_, which must not happen
  // while looping over it.
  for (auto& [id, p] : pointers_) ids.push_back(id);
  for (int id : ids) cancelPointer(id);
  if (selected_) setSelectedGameObject(nullptr);
}

void EventSystem::update() {
  if (this != current()) return;
  // A set inputSource replaces the device reading entirely, keyboard included, so it has to feed
  // the process calls itself.
  if (inputSource)
    inputSource(*this);
  else
    readInput();
}

void EventSystem::readInput() {
  if (Input::touchSupported()) {
    for (const Touch& t : Input::touches()) {
      switch (t.phase) {
        case TouchPhase::Canceled:
          cancelPointer(t.fingerId);
          break;
        case TouchPhase::Ended:
          processPointer(t.fingerId, t.position, false);
          break;
        default:
          // A new touch is not told apart from a held one: dispatchPointer recognises the press by
          // the change from not pressed to pressed.
          processPointer(t.fingerId, t.position, true);
          break;
      }
    }
  } else {
    const Vector3 m3 = Input::mousePosition();
    const Vector2 m(m3.x, m3.y);
    const bool held = Input::getMouseButton(0);
    // A window re-checks what is under a resting mouse every frame (the UI may move under it);
    // a headless run only when the mouse did something, so runs that never touch it stay clean.
    if (Window::isOpen() || held != lastMouseHeld_ || m != lastMouse_)
      processPointer(-1, m, held);
    lastMouse_ = m;
    lastMouseHeld_ = held;
    const Vector2 scroll = Input::mouseScrollDelta();
    if (scroll.sqrMagnitude() > 0) processScroll(-1, m, scroll);
  }
  // Typing needs a receiver, so the keyboard is not read without a selection.
  if (!selected_) return;
  std::string typed;
  // The cast keeps the bytes of multi-byte UTF-8 characters, which a signed char would make
  // negative and so drop.
  for (char c : Input::inputString())
    if (static_cast<unsigned char>(c) >= 0x20) typed += c;  // control characters come as keys below
  if (!typed.empty()) processTextInput(typed);
  const bool ctrl = Input::getKey(KeyCode::LeftControl) || Input::getKey(KeyCode::RightControl);
  struct KeyMap {
    KeyCode key;
    EditKey edit;
  };
  static const KeyMap keys[] = {
      {KeyCode::Backspace, EditKey::Backspace}, {KeyCode::Delete, EditKey::Delete}, {KeyCode::LeftArrow, EditKey::Left},
      {KeyCode::RightArrow, EditKey::Right},    {KeyCode::Home, EditKey::Home},     {KeyCode::End, EditKey::End},
      {KeyCode::Return, EditKey::Return},       {KeyCode::KeypadEnter, EditKey::Return},
      {KeyCode::Escape, EditKey::Escape},
  };
  // In a frame with both, text reaches the handler before the edit keys, whatever order they were
  // pressed in.
  for (const auto& k : keys)
    if (Input::getKeyDown(k.key)) processEditKey(k.edit);
  if (ctrl && Input::getKeyDown(KeyCode::C)) processEditKey(EditKey::Copy);
  if (ctrl && Input::getKeyDown(KeyCode::V)) processEditKey(EditKey::Paste);
  if (ctrl && Input::getKeyDown(KeyCode::A)) processEditKey(EditKey::SelectAll);
}

EventSystem::Pointer& EventSystem::pointer(int id) {
  // Adds an entry for an unseen id, which is why pointerData uses find instead: a mere query must
  // not create a pointer.
  Pointer& p = pointers_[id];
  p.data.pointerId = id;
  p.data.eventSystem = this;
  return p;
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
  const PointerEventData* d = pointerData(pointerId);
  // Without a touch screen the mouse is both pointer -1 and finger 0.
  if (!d && pointerId == 0) d = pointerData(-1);
  if (!d && pointerId == -1) d = pointerData(0);
  return d && d->pointerEnter;
}

// Sorts the frontmost hit first; distance decides only when the other three are equal. At equal
// rank and order, depth 5 beats depth 3 even if it is farther away.
bool EventSystem::compareResults(const RaycastResult& a, const RaycastResult& b) {
  if (a.renderRank != b.renderRank) return a.renderRank > b.renderRank;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.depth != b.depth) return a.depth > b.depth;
  return a.distance < b.distance;
}

void EventSystem::raycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  UiSystem* ui = UiSystem::find();
  if (!ui) return;
  const auto raycasters = ui->raycasters();  // copied: a raycast never changes it, but be safe
  for (GraphicRaycaster* r : raycasters)
    if (r && r->isActiveAndEnabled()) r->raycast(eventData, results);
  // Stable, so that full ties keep the order in which the raycasters reported them.
  std::stable_sort(results.begin(), results.end(), &EventSystem::compareResults);
}

RaycastResult EventSystem::raycastFirst(PointerEventData& data) const {
  std::vector<RaycastResult> results;
  raycastAll(data, results);
  // A miss stores an empty result, so handlers do not see the previous target.
  data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
  return data.pointerCurrentRaycast;
}

void EventSystem::processPointer(int pointerId, Vector2 position, bool pressed) {
  // A handler feeding in another event would change the pointer state that the outer dispatch is
  // still using, so the nested call is dropped.
  if (!isActiveAndEnabled() || dispatching_ > 0) return;
  ++dispatching_;
  dispatchPointer(pointerId, position, pressed);
  --dispatching_;
  // Has to follow the decrement, or cancelPointer would refuse to let the pointers go.
  if (releaseAllPending_) releaseAll();
}

void EventSystem::dispatchPointer(int pointerId, Vector2 position, bool pressed) {
  Pointer& p = pointer(pointerId);
  PointerEventData& d = p.data;
  // A pointer seen for the first time has no earlier position to measure from, so it reports no
  // movement.
  d.delta = p.known ? position - d.position : Vector2::zero();
  d.position = position;
  p.known = true;
  const RaycastResult hit = raycastFirst(d);
  // Held as a Ref because the handlers called below may destroy the object before its next use.
  const Ref<GameObject> current = hit.gameObject;
  // The caller only says whether the pointer is down now; comparing with the last call gives the
  // edges. Calls with true, true, false become press, drag, release.
  const bool down = pressed && !p.pressed;
  const bool up = !pressed && p.pressed;
  p.pressed = pressed;
  if (down) {
    // Enter comes before the press, so a control is hovered by the time it is pressed. On release
    // the order is reversed: up and click are sent before hover moves on.
    handleEnterExit(d, current.get());
    press(d, current.get());
  } else if (up) {
    release(d, current.get(), true);
    handleEnterExit(d, current.get());
  } else {
    handleEnterExit(d, current.get());
    if (pressed) drag(d);
  }
  // A lifted finger is gone; the mouse stays where it is and keeps hovering.
  if (up && pointerId >= 0) {
    auto it = pointers_.find(pointerId);
    if (it != pointers_.end()) {
      // No later event will come for this finger, so the exits must be sent before its entry is
      // erased.
      handleEnterExit(it->second.data, nullptr);
      pointers_.erase(pointerId);
    }
  }
}

void EventSystem::cancelPointer(int pointerId) {
  if (dispatching_ > 0) return;
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  PointerEventData& d = it->second.data;
  // With no current object and clicks not allowed, the pressed control gets its up and a begun
  // drag its end, but no click or drop follows.
  if (it->second.pressed) release(d, nullptr, false);
  handleEnterExit(d, nullptr);
  pointers_.erase(pointerId);
}

void EventSystem::processScroll(int pointerId, Vector2 position, Vector2 scrollDelta) {
  if (!isActiveAndEnabled() || dispatching_ > 0) return;
  ++dispatching_;
  Pointer& p = pointer(pointerId);
  PointerEventData& d = p.data;
  d.delta = p.known ? position - d.position : Vector2::zero();
  d.position = position;
  p.known = true;
  const RaycastResult hit = raycastFirst(d);
  // Set just for this call and zeroed afterwards, so later events of the same pointer carry no old
  // scroll.
  d.scrollDelta = scrollDelta;
  if (scrollDelta.sqrMagnitude() > 0)
    ExecuteEvents::executeHierarchy<IScrollHandler>(hit.gameObject.get(), [&](IScrollHandler& h) { h.onScroll(d); });
  d.scrollDelta = Vector2::zero();
  --dispatching_;
  if (releaseAllPending_) releaseAll();
}

namespace {
// Finds the nearest shared ancestor, counting the objects themselves: for a child and its parent
// it is the parent. Null when they share none or either is null.
GameObject* commonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}
}  // namespace

// Moves the hover to a new object, sending exits and enters only below the nearest common
// ancestor. Going from child B to child C of the same parent A exits B and enters C, while A hears
// nothing. A null target exits everything.
void EventSystem::handleEnterExit(PointerEventData& d, GameObject* newEnterRaw) {
  // Handlers may destroy objects: everything kept across a handler call is a Ref.
  Ref<GameObject> newEnter = newEnterRaw;
  // Also taken when the hovered object has been destroyed: ancestors still in the hovered list get
  // their exit here and may be entered afresh below.
  if (!newEnter || !d.pointerEnter) {
    // Innermost first: the hovered object, then up through its ancestors, then anything left.
    std::vector<Ref<GameObject>> order;
    for (GameObject* t = d.pointerEnter.get(); t; t = t->parent()) order.emplace_back(t);
    for (auto& h : d.hovered)
      if (h && std::find(order.begin(), order.end(), h) == order.end()) order.push_back(h);
    std::vector<Ref<GameObject>> hovered;
    // Keeps only objects that were entered, so none gets an exit without an earlier enter.
    for (auto& o : order)
      if (std::find(d.hovered.begin(), d.hovered.end(), o) != d.hovered.end()) hovered.push_back(o);
    for (auto& h : hovered)
      if (h) ExecuteEvents::execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.onPointerExit(d); });
    d.hovered.clear();
    if (!newEnter) {
      d.pointerEnter = nullptr;
      return;
    }
  }
  if (d.pointerEnter.get() == newEnter.get()) return;
  GameObject* common = commonRoot(d.pointerEnter.get(), newEnter.get());
  std::vector<Ref<GameObject>> leaving, entering;
  for (GameObject* t = d.pointerEnter.get(); t && t != common; t = t->parent()) leaving.emplace_back(t);
  for (GameObject* t = newEnter.get(); t && t != common; t = t->parent()) entering.emplace_back(t);
  for (auto& t : leaving) {
    if (t) ExecuteEvents::execute<IPointerExitHandler>(t.get(), [&](IPointerExitHandler& x) { x.onPointerExit(d); });
    // Destroyed objects are dropped from the list along with the one just left.
    std::erase_if(d.hovered, [&](const Ref<GameObject>& h) { return !h || h.get() == t.get(); });
  }
  // Switched between the two loops, so exit handlers still see the old object and enter handlers
  // the new one.
  d.pointerEnter = newEnter.get();
  for (auto& t : entering) {
    if (!t) continue;
    ExecuteEvents::execute<IPointerEnterHandler>(t.get(), [&](IPointerEnterHandler& x) { x.onPointerEnter(d); });
    // Checked again, since the enter handler may have destroyed its own object.
    if (t) d.hovered.push_back(t);
  }
}

void EventSystem::press(PointerEventData& d, GameObject* currentRaw) {
  Ref<GameObject> current = currentRaw;
  d.eligibleForClick = true;
  d.delta = Vector2::zero();
  d.dragging = false;
  // Reset before any handler runs, so that onInitializePotentialDrag can turn the threshold off
  // for this press alone.
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  // Pressing anything that is not the selected object (or nothing) clears the selection.
  if (ExecuteEvents::getEventHandler<ISelectHandler>(current.get()) != selected_.get()) setSelectedGameObject(nullptr, d);
  Ref<GameObject> pressed = ExecuteEvents::executeHierarchy<IPointerDownHandler>(
      current.get(), [&](IPointerDownHandler& h) { h.onPointerDown(d); });
  // Without a down handler the press is credited to the click handler, which release needs in
  // order to match the two.
  if (!pressed) pressed = ExecuteEvents::getEventHandler<IPointerClickHandler>(current.get());
  const float now = Time::unscaledTime();
  // Each gap is measured from the press before. Presses on one object at 0, 0.2 and 0.4 seconds
  // count 1, 2, 3; the next at 0.8 starts again at 1.
  if (pressed && pressed.get() == d.lastPress.get() && now - d.clickTime < kDoubleClickTime)
    ++d.clickCount;
  else
    d.clickCount = 1;
  d.clickTime = now;
  d.pointerPress = pressed;
  // Outlives release, which clears pointerPress, so the next press can be compared with this one.
  d.lastPress = pressed;
  d.rawPointerPress = current;
  // Looked up apart from the press, so a button can take the press while the scroll view around it
  // takes the drag.
  d.pointerDrag = ExecuteEvents::getEventHandler<IDragHandler>(current.get());
  if (d.pointerDrag)
    ExecuteEvents::execute<IInitializePotentialDragHandler>(
        d.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(d); });
}

void EventSystem::release(PointerEventData& d, GameObject* currentRaw, bool allowClick) {
  Ref<GameObject> current = currentRaw;
  ExecuteEvents::execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(d); });
  GameObject* clickHandler = ExecuteEvents::getEventHandler<IPointerClickHandler>(current.get());
  // The object that took the press must also be the click handler under the pointer at release. A
  // child that handles only the down therefore keeps its parent from being clicked.
  if (allowClick && d.pointerPress && d.pointerPress.get() == clickHandler && d.eligibleForClick) {
    ExecuteEvents::execute<IPointerClickHandler>(d.pointerPress.get(), [&](IPointerClickHandler& h) { h.onPointerClick(d); });
  } else if (allowClick && d.pointerDrag && d.dragging) {
    // Comes before the drag is ended, so the drop target can still read the dragged object from
    // pointerDrag.
    ExecuteEvents::executeHierarchy<IDropHandler>(current.get(), [&](IDropHandler& h) { h.onDrop(d); });
  }
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  // Does not depend on allowClick: a cancelled pointer must end its drag too.
  if (d.pointerDrag && d.dragging)
    ExecuteEvents::execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.onEndDrag(d); });
  d.dragging = false;
  d.pointerDrag = nullptr;
}

void EventSystem::drag(PointerEventData& d) {
  if (!d.isPointerMoving() || !d.pointerDrag) return;
  if (!d.dragging) {
    const float threshold = static_cast<float>(std::max(0, pixelDragThreshold));
    // Squares are compared, which avoids a root. With a threshold of 10, a move of (6, 8) gives
    // 100 against 100 and starts the drag.
    const bool far = (d.pressPosition - d.position).sqrMagnitude() >= threshold * threshold;
    if (!d.useDragThreshold || far) {
      // Runs while dragging is still false; the first onDrag follows in this same call.
      ExecuteEvents::execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler& h) { h.onBeginDrag(d); });
      d.dragging = true;
    }
  }
  if (!d.dragging) return;
  // Once a drag starts, whatever took the press (a button inside a scroll view) lets go unclicked.
  if (d.pointerPress.get() != d.pointerDrag.get()) {
    ExecuteEvents::execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.onPointerUp(d); });
    d.eligibleForClick = false;
    // With the press gone, release has no object left to click. An object that takes both press
    // and drag skips this block and can still be clicked after dragging.
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
  }
  ExecuteEvents::execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.onDrag(d); });
}

void EventSystem::setSelectedGameObject(GameObject* go) {
  BaseEventData data(this);
  setSelectedGameObject(go, data);
}

void EventSystem::setSelectedGameObject(GameObject* go, BaseEventData& data) {
  // A handler changing the selection halfway would have its choice overwritten or its events
  // interleaved with the outer change.
  if (selecting_) {
    Debug::logError("EventSystem.setSelectedGameObject called from a select or deselect handler; ignored");
    return;
  }
  // Selecting the selected object again sends no events.
  if (go == selected_.get()) return;
  selecting_ = true;
  if (GameObject* old = selected_.get())
    ExecuteEvents::execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.onDeselect(data); });
  // Changed between the two calls, so a deselect handler still finds the old object selected and a
  // select handler already finds the new one.
  selected_ = go;
  if (go) ExecuteEvents::execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.onSelect(data); });
  selecting_ = false;
}

void EventSystem::processTextInput(const std::string& utf8) {
  if (!isActiveAndEnabled() || utf8.empty()) return;
  // Offered to the selected object only, without the walk up the ancestors that a press or scroll
  // gets.
  ExecuteEvents::execute<ITextInputHandler>(selected_.get(), [&](ITextInputHandler& h) { h.onTextInput(utf8); });
}

void EventSystem::processEditKey(EditKey key) {
  if (!isActiveAndEnabled()) return;
  ExecuteEvents::execute<ITextInputHandler>(selected_.get(), [&](ITextInputHandler& h) { h.onEditKey(key); });
}

}  // namespace hm

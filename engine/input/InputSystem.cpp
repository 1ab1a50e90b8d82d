/*
 * Turns queued events into per-frame key, mouse and touch state. update first clears what lasts
 * one frame, then gathers carried, posted and due scheduled events and passes each to apply. When
 * apply returns false the event goes to carried_ for the next frame, and later events of the same
 * control queue up behind it. changedThisFrame_ and deferredThisFrame_ hold the control numbers
 * that drive this, so update must empty both before applying anything.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/app/Debug.h"
#include "engine/time/Time.h"

namespace hm {

namespace {
// Bases that keep the three kinds of control apart in one number range: key codes lie below 1000,
// the left button is 1000, and finger 0 is 2 to the power of 32.
constexpr long long kMouseControl = 1000;
constexpr long long kTouchControl = 1LL << 32;

bool contains(const std::vector<long long>& v, long long x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Moves, scrolling, text and gyro readings give -1: they belong to no control and never wait, even
// while a button event does.
long long controlOf(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyUp: return static_cast<long long>(e.key);
    case InputEvent::Type::MouseDown:
    case InputEvent::Type::MouseUp: return kMouseControl + e.button;
    case InputEvent::Type::TouchBegin:
    case InputEvent::Type::TouchMove:
    case InputEvent::Type::TouchEnd:
    case InputEvent::Type::TouchCancel: return kTouchControl + e.fingerId;
    default: return -1;
  }
}
}  // namespace

InputSystem::InputSystem() {
  if (Engine* e = Engine::tryInstance())
    hookId_ = e->addPhaseHook(FramePhase::Input, [this] { update(); }, 0);
}

InputSystem::~InputSystem() {
  if (Engine* e = Engine::tryInstance()) e->removePhaseHook(hookId_);
}

InputSystem* InputSystem::current() {
  Engine* e = Engine::tryInstance();
  return e ? &e->service<InputSystem>() : nullptr;
}

void InputSystem::post(const InputEvent& e) { posted_.push_back(e); }

// seq_ grows with each call, so events queued for the same frame keep the order in which they were
// scheduled.
void InputSystem::schedule(const InputEvent& e, int frame) { scheduled_.push_back({frame, seq_++, e}); }

size_t InputSystem::scheduledCount() const { return scheduled_.size(); }

void InputSystem::clearScheduled() { scheduled_.clear(); }

bool InputSystem::anyKey() const {
  for (auto& k : keys_)
    if (k.held) return true;
  for (auto& m : mouse_)
    if (m.held) return true;
  return false;
}

bool InputSystem::anyKeyDown() const {
  for (auto& k : keys_)
    if (k.down) return true;
  for (auto& m : mouse_)
    if (m.down) return true;
  return false;
}

// The pointer goes into touches_ and holds only until a touch is added or erased.
Touch* InputSystem::findTouch(int id) {
  for (auto& t : touches_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

// True means the event is used up, even if it changed nothing; false means the control already
// changed this frame and the event must be carried over.
bool InputSystem::applyButton(Button& b, bool press, long long control) {
  if (press == b.held) return true;  // a repeat, or a release of something not held
  if (contains(changedThisFrame_, control)) return false;
  changedThisFrame_.push_back(control);
  b.held = press;
  (press ? b.down : b.up) = true;
  return true;
}

// Follows the same rule as applyButton: false asks for another try next frame, true drops or
// finishes the event.
bool InputSystem::applyTouch(InputEvent::Type type, int id, bool hasPos, Vector2 pos) {
  const long long control = kTouchControl + id;
  Touch* t = findTouch(id);
  switch (type) {
    case InputEvent::Type::TouchBegin: {
      if (t) {
        // The same finger lifted this frame: it comes down again next frame.
        if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
        // Already down (a missed release): treat as a move.
        return applyTouch(InputEvent::Type::TouchMove, id, hasPos, pos);
      }
      // With multi-touch off, a second finger is used up here without being recorded, so its later
      // moves and end find no touch and are ignored too.
      if (!multiTouchEnabled) {
        bool active = false;
        for (auto& o : touches_) active |= o.phase != TouchPhase::Ended && o.phase != TouchPhase::Canceled;
        if (active) return true;
      }
      Touch n;
      n.fingerId = id;
      n.position = n.rawPosition = pos;
      n.phase = TouchPhase::Began;
      n.deltaTime = Time::unscaledDeltaTime();
      touches_.push_back(n);
      changedThisFrame_.push_back(control);
      return true;
    }
    case InputEvent::Type::TouchMove: {
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
      if (!hasPos || pos == t->position) return true;
      // Adds up all moves of the frame: from x = 10 to 14 and then 20 gives a delta of 10.
      t->deltaPosition += pos - t->position;
      t->position = pos;
      // A finger that lands and moves in one frame stays Began, so the game does not miss the
      // start of the touch.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      t->deltaTime = Time::unscaledDeltaTime();
      return true;
    }
    case InputEvent::Type::TouchEnd:
    case InputEvent::Type::TouchCancel: {
      if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
      // Began this frame: the game sees Began now and the end next frame.
      if (contains(changedThisFrame_, control)) return false;
      if (hasPos && !(pos == t->position)) {
        t->deltaPosition += pos - t->position;
        t->position = pos;
      }
      t->phase = type == InputEvent::Type::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
      changedThisFrame_.push_back(control);
      return true;
    }
    default: return true;
  }
}

bool InputSystem::apply(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::KeyDown:
    case T::KeyUp:
      if (!valid(e.key)) return true;
      return applyButton(keys_[index(e.key)], e.type == T::KeyDown, static_cast<long long>(e.key));
    case T::MouseDown:
    case T::MouseUp: {
      if (e.button < 0 || e.button >= kMouseButtons) return true;
      if (e.hasPosition) mousePosition_ = e.position;
      Button& b = mouse_[static_cast<size_t>(e.button)];
      const bool press = e.type == T::MouseDown;
      if (press == b.held) return true;
      if (contains(changedThisFrame_, kMouseControl + e.button)) return false;
      // The stand-in finger follows the button; when the finger must wait, so does the button.
      if (e.button == 0 && mouseStandsInForTouch()) {
        Touch* t = findTouch(0);
        if (press && t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)) return false;
        applyTouch(press ? T::TouchBegin : T::TouchEnd, 0, true, mousePosition_);
      }
      return applyButton(b, press, kMouseControl + e.button);
    }
    case T::MouseMove:
      mousePosition_ = e.position;
      if (mouse_[0].held && mouseStandsInForTouch()) applyTouch(T::TouchMove, 0, true, e.position);
      return true;
    case T::Scroll: scroll_ += e.scroll; return true;
    case T::TouchBegin:
    case T::TouchMove:
    case T::TouchEnd:
    case T::TouchCancel: return applyTouch(e.type, e.fingerId, e.hasPosition, e.position);
    case T::Text: text_ += e.text; return true;
    case T::Gyro:
      gyro_.rotationRate = gyro_.rotationRateUnbiased = e.rotationRate;
      gyro_.attitude = e.attitude;
      return true;
  }
  return true;
}

void InputSystem::update() {
  // A nested call would clear the down and up flags while events are still being applied.
  if (inUpdate_) return;
  inUpdate_ = true;
  const int frame = Time::frameCount();

  // held survives from frame to frame; down and up last until the next update.
  for (auto& k : keys_) k.down = k.up = false;
  for (auto& m : mouse_) m.down = m.up = false;
  scroll_ = Vector2::zero();
  text_.clear();
  // Lifted fingers have been visible for one frame and go now. This must precede the loop below,
  // which would turn them into Stationary touches.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero();
  }
  changedThisFrame_.clear();
  deferredThisFrame_.clear();

  // Waiting events first, then the window's, then the script's, each in arrival order.
  std::vector<InputEvent> events = std::move(carried_);
  // A moved-from vector has no guaranteed content, so it is emptied before events are carried into
  // it again.
  carried_.clear();
  events.insert(events.end(), posted_.begin(), posted_.end());
  posted_.clear();
  std::stable_sort(scheduled_.begin(), scheduled_.end(),
                   [](const Scheduled& a, const Scheduled& b) { return a.frame != b.frame ? a.frame < b.frame : a.seq < b.seq; });
  // Overdue events count as due: at frame 10, events for frames 8, 10 and 12 leave only the last
  // one queued.
  size_t due = 0;
  while (due < scheduled_.size() && scheduled_[due].frame <= frame) events.push_back(scheduled_[due++].event);
  scheduled_.erase(scheduled_.begin(), scheduled_.begin() + static_cast<std::ptrdiff_t>(due));

  // Down, up, down of one key arriving together take three frames. The first down applies and the
  // up is deferred; the second down must wait behind it, or it would be dropped as a repeat of a
  // held key. The up applies next frame, the down in the one after.
  for (auto& e : events) {
    const long long control = controlOf(e);
    // Once a control has an event waiting, its later events wait behind it, in order.
    if (control >= 0 && contains(deferredThisFrame_, control)) {
      carried_.push_back(e);
      continue;
    }
    if (!apply(e)) {
      carried_.push_back(e);
      if (control >= 0) deferredThisFrame_.push_back(control);
    }
  }
  inUpdate_ = false;
}

}  // namespace hm

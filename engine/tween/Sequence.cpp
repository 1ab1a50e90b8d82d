/*
 * Lays tweens and callbacks out on one timeline and plays it in either direction. The building
 * calls place items by start time and grow the duration, and are refused once the sequence has
 * started. In play, render() turns the eased fraction into a timeline time, driveTo() splits the
 * move at each item boundary on the way, and showAt() brings the items to one such time. shown_
 * and loopFresh_ carry the position from step to step, and rewindContent() resets them for the
 * next pass. User code can kill the sequence in the middle of a step, hence the repeated active_
 * checks.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/tween/TweenManager.h"

namespace hm::tween {

SequencePtr Sequence::create() {
  SequencePtr s(new Sequence());
  TweenManager::get().add(s);
  return s;
}

// Linear keeps timeline time proportional to played time, so nested tweens keep their own pace;
// another ease bends the whole timeline.
Sequence::Sequence() { ease_ = Ease::Linear; }

double Sequence::Item::length() const {
  if (!tween) return 0;
  const Tween& t = *tween;
  return static_cast<double>(t.Delay()) + static_cast<double>(t.Duration(false)) * std::max(1, t.Loops());
}

bool Sequence::canAdd(const TweenPtr& tween, const char* what) {
  auto refuse = [&](const char* why) {
    Debug::logError(std::string("Sequence.") + what + ": " + why + "; ignored");
    return false;
  };
  if (!active_) return refuse("the sequence was killed");
  if (started_) return refuse("the sequence has already started");
  if (!tween) return refuse("no tween given");
  if (tween.get() == this) return refuse("a sequence cannot contain itself");
  if (!tween->active_) return refuse("the tween was killed");
  if (tween->sequenced_) return refuse("the tween is already in a sequence");
  if (tween->started_) return refuse("the tween has already started");
  // An endless tween has no finite length to place on the timeline, so the count itself is changed
  // here, before length() reads it.
  if (tween->loops_ < 0) {
    Debug::logWarning(std::string("Sequence.") + what + ": endless loops inside a sequence play once");
    tween->loops_ = 1;
  }
  return true;
}

// Expects a tween that canAdd() accepted. The sequence shares ownership of it, while parent_ only
// points back. The duration grows only when the item ends later: with 2 seconds so far, a 3 second
// tween at 1 makes it 4, a 1 second tween at 0.5 leaves it at 2.
void Sequence::addTween(double at, TweenPtr tween) {
  tween->sequenced_ = true;
  tween->parent_ = this;
  tween->playing_ = true;
  Item item;
  item.start = at;
  item.tween = std::move(tween);
  duration_ = static_cast<float>(std::max<double>(duration_, at + item.length()));
  lastStart_ = at;
  items_.push_back(std::move(item));
  sortItems();
}

void Sequence::sortItems() {
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
}

// lastStart_ moves along, so a later Join still lines up with the same item.
void Sequence::shiftAll(double by) {
  for (auto& i : items_) i.start += by;
  duration_ = static_cast<float>(duration_ + by);
  lastStart_ += by;
}

SequencePtr Sequence::Append(TweenPtr tween) {
  if (canAdd(tween, "Append")) addTween(duration_, std::move(tween));
  return self(nullptr);
}

SequencePtr Sequence::Join(TweenPtr tween) {
  if (canAdd(tween, "Join")) addTween(lastStart_, std::move(tween));
  return self(nullptr);
}

SequencePtr Sequence::Insert(float atPosition, TweenPtr tween) {
  if (canAdd(tween, "Insert")) addTween(std::isfinite(atPosition) ? std::max(0.0f, atPosition) : 0.0, std::move(tween));
  return self(nullptr);
}

SequencePtr Sequence::Prepend(TweenPtr tween) {
  if (!canAdd(tween, "Prepend")) return self(nullptr);
  // The length is needed before the item exists, and the shift must come before the add or the new
  // tween would move too. Prepending 1.5 seconds moves starts 0 and 2 to 1.5 and 3.5.
  Item probe;
  probe.tween = tween;
  shiftAll(probe.length());
  addTween(0, std::move(tween));
  return self(nullptr);
}

SequencePtr Sequence::AppendInterval(float interval) {
  if (started_) {
    Debug::logError("Sequence.AppendInterval: the sequence has already started; ignored");
  } else if (std::isfinite(interval) && interval > 0) {
    // A gap is no item, just a longer duration that the next Append starts after.
    duration_ += interval;
  }
  return self(nullptr);
}

SequencePtr Sequence::PrependInterval(float interval) {
  if (started_) {
    Debug::logError("Sequence.PrependInterval: the sequence has already started; ignored");
  } else if (std::isfinite(interval) && interval > 0) {
    shiftAll(interval);
  }
  return self(nullptr);
}

SequencePtr Sequence::InsertCallback(float atPosition, TweenCallback callback) {
  if (started_) {
    Debug::logError("Sequence.InsertCallback: the sequence has already started; ignored");
    return self(nullptr);
  }
  if (!callback) return self(nullptr);
  Item item;
  item.start = std::isfinite(atPosition) ? std::max(0.0f, atPosition) : 0.0;
  item.callback = std::move(callback);
  // A callback past the end extends the timeline, or it would never be reached.
  duration_ = static_cast<float>(std::max<double>(duration_, item.start));
  items_.push_back(std::move(item));
  sortItems();
  return self(nullptr);
}

SequencePtr Sequence::AppendCallback(TweenCallback callback) { return InsertCallback(duration_, std::move(callback)); }

SequencePtr Sequence::PrependCallback(TweenCallback callback) { return InsertCallback(0, std::move(callback)); }

void Sequence::startup() {
  if (!relative_) return;
  // Passed on at the start rather than in SetRelative, so tweens added after that call are covered
  // too.
  for (auto& i : items_)
    if (i.tween && !i.tween->started_) i.tween->relative_ = true;
}

void Sequence::render(int, float, float eased, bool callbacks) {
  double s = static_cast<double>(eased) * duration_;
  // An ease that overshoots cannot leave the timeline: 1.1 of a 2 second sequence shows 2, not
  // 2.2.
  s = std::clamp(s, 0.0, static_cast<double>(duration_));
  driveTo(s, callbacks);
}

void Sequence::driveTo(double target, bool callbacks) {
  const double from = shown_;
  if (target == from) {
    // No time has passed, but in a fresh loop the items at this very time have not been shown yet.
    if (loopFresh_) showAt(target, callbacks);
    return;
  }
  // Stop at every start, end and callback time on the way, so that what happens inside one long
  // frame still happens in timeline order.
  const bool forward = target > from;
  // Boundaries strictly between the two times; the target is shown last. Going from 0 to 1.8 with
  // tweens on 0..1 and 1..2 and a callback at 1.5 stops at 1, 1.5 and 1.8.
  std::vector<double> stops;
  auto consider = [&](double t) {
    if (forward ? (t > from && t < target) : (t < from && t > target)) stops.push_back(t);
  };
  for (auto& i : items_) {
    consider(i.start);
    if (i.tween) consider(i.start + i.length());
  }
  if (forward)
    std::sort(stops.begin(), stops.end());
  else
    std::sort(stops.begin(), stops.end(), std::greater<double>());
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
  for (double s : stops) {
    showAt(s, callbacks);
    if (!active_) return;
  }
  showAt(target, callbacks);
}

void Sequence::showAt(double s, bool callbacks) {
  const double lo = shown_;
  const bool forward = s >= lo;
  const bool fresh = loopFresh_;
  // Updated before any callback runs, so code called from here sees the new time; lo and fresh
  // keep the old state for the tests below.
  shown_ = s;
  loopFresh_ = false;
  const size_t n = items_.size();
  for (size_t k = 0; k < n; ++k) {
    const size_t idx = forward ? k : n - 1 - k;
    if (idx >= items_.size()) break;
    Item& item = items_[idx];
    if (item.callback) {
      const double t = item.start;
      // Forward covers (lo, s], plus lo itself in a fresh loop; backward covers [s, lo). A
      // callback at 1 thus fires on 0.5 to 1 but not again on 1 to 1.5.
      const bool due = forward ? ((t > lo || (fresh && t == lo)) && t <= s) : (t < lo && t >= s);
      if (due && callbacks) {
        // Copied, like the child pointer below, so it outlives changes to the items made while it
        // runs.
        TweenCallback cb = item.callback;
        fire(cb);
        if (!active_) return;
      }
      continue;
    }
    TweenPtr child = item.tween;
    if (!child || !child->active_) continue;
    if (child->lostTarget()) {
      child->doKill(true);
      continue;
    }
    const double len = item.length();
    const double local = std::clamp(s - item.start, 0.0, len);
    if (forward) {
      // Left untouched until reached, so that its start value is read at that moment.
      if (s < item.start) continue;
      if (child->complete_ && local >= len) continue;
    } else {
      // A tween that never started has nothing to undo.
      if (!child->started_ || local == child->full_) continue;
    }
    const Moved r = child->moveTo(local, callbacks);
    if (!active_) return;
    if (r == Moved::Killed) continue;
    if (callbacks && child->started_) fire(child->onUpdate_);
    if (!active_) return;
    if (r == Moved::ReachedEnd && forward) {
      if (callbacks)
        child->finish(true);
      else
        child->complete_ = true;
      if (!active_) return;
    } else if (local < len) {
      // Once moved back inside its span the tween must count as unfinished, or the next forward
      // pass would skip its end.
      child->complete_ = false;
    }
  }
}

void Sequence::rewindContent() {
  // Latest first, so where several tweens drive one value the earliest one's start wins.
  for (size_t k = items_.size(); k-- > 0;) {
    TweenPtr child = items_[k].tween;
    if (!child || !child->active_ || !child->started_) continue;
    if (child->lostTarget()) {
      child->doKill(true);
      continue;
    }
    // Moved without callbacks; a nested sequence then rewinds its own items in turn.
    child->moveTo(0, false);
    child->rewindContent();
    child->complete_ = false;
    child->full_ = 0;
  }
  shown_ = 0;
  loopFresh_ = true;
}

// Climbs to the tween that has no parent, which is this one when it is not nested.
Tween* Tween::outermost() {
  Tween* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Reaches into nested sequences through hasTarget(); killed tweens do not count.
bool Sequence::nestedHasTarget(const Object* target) const {
  for (auto& i : items_)
    if (i.tween && i.tween->active_ && i.tween->hasTarget(target)) return true;
  return false;
}

// The items stay in the list, since showAt() may still be walking it when a callback kills the
// sequence.
void Sequence::killNested() {
  for (auto& i : items_)
    if (i.tween) i.tween->doKill(true);
}

void Sequence::applyFrom(bool) { Debug::logWarning("From applies to tweeners; a sequence ignores it"); }

}  // namespace hm::tween

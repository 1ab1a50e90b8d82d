#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTiming.h"
#include "engine/tween/Tweener.h"

namespace hm::tween {

// One tween standing for a run of changes to one value. Each retarget() queues a leg (end value,
// duration, delay, ease) that waits out its delay on its own clock and then takes over from the
// leg queued before it, starting from the value shown at that moment. Frame for frame it shows
// what a fresh tween per change would show if each, once it started, killed the one made just
// before it: without a tween, a start callback and a shared pointer per change, which matters
// for a value changed many times a second (a health bar under fire).
//
// Legs step in the order they were queued, each from the frame after the one it was queued in.
// A finished leg holds its end value until the next one starts. Kill ends every leg; Complete
// runs the others to their ends in order (the relay's completion callback is its own). Pause and
// Play hold and resume every leg; Rewind and Restart leave the legs where they are. Goto and
// nesting in a sequence are not for relays.
//
// To the tween manager a relay is an endless tween of no length: each step shows its one frame,
// and the time the step added is the frame time every leg advances by.
template <class T>
class RelayTweener final : public Tween {
  static_assert(detail::isTweenable<T>, "tweenable values are float, int, Vector2/3/4 and Color");

 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  // Made with no legs and handed to the tween manager.
  static std::shared_ptr<RelayTweener> create(Getter getter, Setter setter) {
    std::shared_ptr<RelayTweener> t(new RelayTweener(std::move(getter), std::move(setter)));
    RelayTweener* self = t.get();
    t->SetLoops(-1)->SetAutoKill(false)->OnComplete([self] { self->completeLegs(); });
    TweenManager::get().add(t);
    return t;
  }

  // The object the setter writes to: once it is destroyed the relay is killed quietly.
  Ref<Object> guard;

  // A leg from the value shown when it starts to `end`.
  void retarget(T end, float duration, float delay = 0.0f, Ease ease = Ease::OutQuad) {
    queue(T{}, false, end, duration, delay, ease);
  }
  // A leg from `from` to `end`, whatever is shown when it starts.
  void retargetFrom(T from, T end, float duration, float delay = 0.0f, Ease ease = Ease::OutQuad) {
    queue(from, true, end, duration, delay, ease);
  }

  // Legs waiting, running or holding their end value.
  size_t legCount() const { return legs_.size(); }

 protected:
  void startup() override {}
  void rewindContent() override { rewinding_ = started_; }

  // Once per step of the relay: the time the step added (the base's clock is set back to 0 after
  // every frame, so it holds exactly the frame time) moves every leg on.
  void render(int, float, float, bool) override {
    const float dt = static_cast<float>(full_);
    full_ = 0;
    if (rewinding_) {
      rewinding_ = false;
      return;
    }
    const int frame = Time::frameCount();
    // The setter may do anything; legs queued meanwhile wait for the next frame anyway.
    const size_t n = legs_.size();
    for (size_t i = 0; i < n && active_; ++i) {
      const Leg& leg = legs_[i];
      if (leg.dead || leg.complete || (leg.madeInFrame && leg.madeFrame == frame)) continue;
      if (advance(i, dt)) legs_[i].complete = true;
    }
    dropDead();
  }

  bool lostTarget() const override { return Tween::lostTarget() || guard.wasDestroyed(); }
  void killNested() override { legs_.clear(); }

 private:
  struct Leg {
    T from{};
    T start{};
    T end{};
    double full = 0;  // delay + played time, as a tween counts it
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    unsigned long long seq = 0;
    int madeFrame = 0;
    bool madeInFrame = false;
    bool hasFrom = false;
    bool started = false;
    bool complete = false;
    bool dead = false;
  };

  RelayTweener(Getter getter, Setter setter) : getter_(std::move(getter)), setter_(std::move(setter)) {}

  // Complete: every leg to its end in order, as completing each of the tweens it stands for would.
  void completeLegs() {
    for (size_t i = 0; i < legs_.size() && active_; ++i) {
      if (legs_[i].dead || legs_[i].complete) continue;
      begin(i);
      show(legs_[i], 1.0f);
      legs_[i].complete = true;
    }
    dropDead();
  }

  void dropDead() {
    if (!anyDead_) return;
    anyDead_ = false;
    std::erase_if(legs_, [](const Leg& l) { return l.dead; });
  }

  void queue(T from, bool hasFrom, T end, float duration, float delay, Ease ease) {
    if (!active_) return;
    Leg leg;
    leg.from = from;
    leg.hasFrom = hasFrom;
    leg.end = end;
    leg.duration = std::isfinite(duration) && duration > 0 ? duration : 0.0f;
    leg.delay = std::isfinite(delay) && delay > 0 ? delay : 0.0f;
    leg.ease = ease == Ease::Unset ? Ease::OutQuad : ease;
    leg.seq = ++nextSeq_;
    Engine* e = Engine::tryInstance();
    leg.madeInFrame = e && e->inFrame();
    leg.madeFrame = Time::frameCount();
    legs_.push_back(leg);
    // A finished relay runs again for the new leg.
    if (complete_) {
      complete_ = false;
      playing_ = true;
    }
  }

  // The leg's first moment past its delay: it takes its start value and ends the leg queued just
  // before it.
  void begin(size_t i) {
    Leg& leg = legs_[i];
    if (leg.started) return;
    leg.started = true;
    leg.start = leg.hasFrom ? leg.from : (getter_ ? getter_() : T{});
    if (i > 0 && legs_[i - 1].seq + 1 == legs_[i].seq) {
      legs_[i - 1].dead = true;
      anyDead_ = true;
    }
  }

  float easedAt(const Leg& leg, float position) const {
    const float fraction = leg.duration > 0 ? Mathf::clamp01(position / leg.duration) : 1.0f;
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    return evaluateEase(leg.ease, fraction, EaseDefaults::overshoot, EaseDefaults::period);
  }

  void show(const Leg& leg, float eased) {
    if (guard.wasDestroyed() || !setter_) return;
    setter_(detail::lerpValue(leg.start, leg.end, eased));
  }

  // One frame of leg i, timed exactly as a one-loop tween times itself; true once at its end.
  bool advance(size_t i, float dt) {
    Leg& leg = legs_[i];
    const double total = static_cast<double>(leg.delay) + static_cast<double>(leg.duration);
    const double full = detail::snapPlayedTime(leg.full + dt, total, leg.delay, leg.duration);
    const double prev = leg.full;
    leg.full = full;
    if (full < leg.delay || (full == leg.delay && leg.delay > 0 && full < total)) {
      if (leg.started && prev > full) show(leg, easedAt(leg, 0));
      return false;
    }
    begin(i);
    Leg& now = legs_[i];
    if (now.duration <= 0) {
      show(now, 1.0f);
      return true;
    }
    const double d = now.duration;
    const float pos = static_cast<float>(std::clamp(full - now.delay, 0.0, d));
    show(now, easedAt(now, pos));
    return full >= total;
  }

  Getter getter_;
  Setter setter_;
  std::vector<Leg> legs_;
  unsigned long long nextSeq_ = 0;
  bool rewinding_ = false;
  bool anyDead_ = false;
};

template <class T>
using RelayTweenerPtr = std::shared_ptr<RelayTweener<T>>;

}  // namespace hm::tween

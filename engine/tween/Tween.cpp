/*
 * Runs one tween along a single clock, full_, which counts the delay once and then all the loops.
 * step adds the frame time and calls moveTo, which finds the loop and the position in it, eases
 * that and passes it to render; Complete and Goto move through moveTo too. Reaching the end leads
 * to finish, and to doKill when autoKill_ is set. Callbacks may kill the tween from inside, so
 * active_ is checked again after calls that can fire one. Setters return shared_from_this, so a
 * tween must be owned by a shared_ptr.
 */
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTiming.h"

#include <cmath>
#include <limits>

#include "engine/app/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenManager.h"

namespace hm::tween {

Tween::Tween() = default;
Tween::~Tween() = default;

// ---- settings ----

TweenPtr Tween::SetEase(Ease ease) {
  // Also drops any custom ease and restores the default overshoot and period, so parameters of an
  // earlier ease don't carry over.
  ease_ = ease == Ease::Unset ? Ease::OutQuad : ease;
  customEase_ = nullptr;
  overshoot_ = EaseDefaults::overshoot;
  period_ = EaseDefaults::period;
  return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease, float overshootOrAmplitude) {
  // Must come first, as it resets the overshoot that the next line sets.
  SetEase(ease);
  overshoot_ = overshootOrAmplitude;
  return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease, float amplitude, float period) {
  SetEase(ease);
  overshoot_ = amplitude;
  period_ = period;
  return shared_from_this();
}

TweenPtr Tween::SetEase(const AnimationCurve& curve) {
  // The curve is read over its own time span, so a curve authored over 0..2 still maps the run.
  AnimationCurve c = curve;
  ease_ = Ease::Custom;
  customEase_ = [c](float time, float duration, float, float) {
    float t = duration > 0 ? time / duration : 1.0f;
    float span = c.lastTime() - c.firstTime();
    return c.evaluate(c.firstTime() + t * (span > 0 ? span : 1.0f));
  };
  return shared_from_this();
}

TweenPtr Tween::SetEase(EaseFunction fn) {
  // An empty function would leave ease_ at Custom with nothing to call, so it falls back to
  // OutQuad.
  if (!fn) return SetEase(Ease::OutQuad);
  ease_ = Ease::Custom;
  customEase_ = std::move(fn);
  return shared_from_this();
}

TweenPtr Tween::SetDelay(float delay) {
  if (started_) {
    Debug::logWarning("SetDelay on a tween that has already started does nothing");
  } else {
    // Negative, NaN and infinite delays become 0. full_ includes the delay, so changing it after
    // the start would shift the position.
    delay_ = std::isfinite(delay) && delay > 0 ? delay : 0.0f;
  }
  return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
  // Any negative count means endless and is stored as -1; 0 becomes a single run.
  loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  loopType_ = type;
  return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool isIndependentUpdate) {
  unscaled_ = isIndependentUpdate;
  return shared_from_this();
}

TweenPtr Tween::SetTarget(Object* target) {
  target_ = target;
  TweenPtr self = shared_from_this();
  if (target)
    if (TweenManager* m = TweenManager::find()) m->noteTarget(self, target);
  return self;
}

TweenPtr Tween::SetId(int id) {
  intId_ = id;
  return shared_from_this();
}

TweenPtr Tween::SetId(std::string id) {
  stringId_ = std::move(id);
  return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
  if (started_) Debug::logWarning("SetRelative on a tween that has already started does nothing");
  relative_ = relative;
  return shared_from_this();
}

TweenPtr Tween::From(bool isRelative) {
  if (started_) {
    Debug::logWarning("From on a tween that has already started does nothing");
  } else {
    applyFrom(isRelative);
  }
  return shared_from_this();
}

#define HM_TWEEN_CALLBACK_SETTER(Name, field)    \
  TweenPtr Tween::Name(TweenCallback fn) {       \
    field = std::move(fn);                       \
    return shared_from_this();                   \
  }
HM_TWEEN_CALLBACK_SETTER(OnStart, onStart_)
HM_TWEEN_CALLBACK_SETTER(OnPlay, onPlay_)
HM_TWEEN_CALLBACK_SETTER(OnPause, onPause_)
HM_TWEEN_CALLBACK_SETTER(OnUpdate, onUpdate_)
HM_TWEEN_CALLBACK_SETTER(OnStepComplete, onStepComplete_)
HM_TWEEN_CALLBACK_SETTER(OnComplete, onComplete_)
HM_TWEEN_CALLBACK_SETTER(OnKill, onKill_)
HM_TWEEN_CALLBACK_SETTER(OnRewind, onRewind_)
#undef HM_TWEEN_CALLBACK_SETTER

// ---- timing ----

double Tween::totalFull() const {
  // Infinity keeps an endless tween from ever meeting full >= total. Otherwise the delay counts
  // once: delay 1, duration 2 and 3 loops give 7.
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

float Tween::easedAt(int loopIndex, float position) const {
  float fraction = duration_ > 0 ? Mathf::clamp01(position / duration_) : 1.0f;
  const bool backwards = loopType_ == LoopType::Yoyo && (loopIndex % 2) == 1;
  // Odd yoyo loops mirror the fraction before easing, so the way back retraces the same curve: 0.5
  // seconds into loop 1 of a 2 second tween, 0.25 becomes 0.75.
  if (backwards) fraction = 1.0f - fraction;
  if (customEase_) {
    float v = customEase_(fraction * duration_, duration_, overshoot_, period_);
    // Returned before the exact ends below, so a custom curve may finish on a value other than 1.
    // A non-finite result falls back to the linear fraction.
    return std::isfinite(v) ? v : fraction;
  }
  // The ends are exact whatever the formula's rounding.
  if (fraction <= 0) return 0;
  if (fraction >= 1) return 1;
  return evaluateEase(ease_, fraction, overshoot_, period_);
}

void Tween::fire(const TweenCallback& cb) {
  if (!cb) return;
  TweenCallback copy = cb;  // the callback may replace or clear itself
  try {
    copy();
  } catch (const std::exception& e) {
    Debug::logException(e);
  }
}

void Tween::ensureStarted(bool callbacks) {
  if (started_) return;
  started_ = true;
  startup();
  if (callbacks) fire(onStart_);
  // The first onPlay_ belongs here, after any delay; Play fires it only once playedOnce_ is set. A
  // silent start, as from Goto, sets the flag too.
  if (!playedOnce_) {
    playedOnce_ = true;
    if (callbacks) fire(onPlay_);
  }
}

Tween::Moved Tween::moveTo(double full, bool callbacks) {
  if (!active_) return Moved::Killed;
  const double total = totalFull();
  full = detail::snapPlayedTime(full, total, delay_, duration_);
  const double prev = full_;
  full_ = full;
  // The exact end of a delay still counts as waiting, unless it is also the end of the run: with
  // delay 1 and duration 0 the total is 1, so the tween goes on and completes.
  if (full < delay_ || (full == delay_ && delay_ > 0 && full < total)) {
    // Still waiting. Moving back into the delay shows the start again.
    if (started_ && prev > full) render(0, 0, easedAt(0, 0), false);
    return Moved::Running;
  }
  ensureStarted(callbacks);
  if (!active_) return Moved::Killed;

  // No time to divide by: a finite tween shows its last loop's end and is done in one move, while
  // an endless one counts a step on each call.
  if (duration_ <= 0) {
    render(loops_ < 0 ? 0 : loops_ - 1, 0, 1.0f, callbacks);
    if (!active_) return Moved::Killed;
    if (loops_ < 0) {
      if (callbacks) fire(onStepComplete_);
      return active_ ? Moved::Running : Moved::Killed;
    }
    return Moved::ReachedEnd;
  }

  const double d = duration_;
  const double t = full - delay_;
  const double prevT = prev > delay_ ? prev - delay_ : 0.0;
  auto loopOf = [&](double x, bool atEndBelongsToPrevious) {
    int loop = static_cast<int>(std::floor(x / d));
    // Clamped before the boundary test, so the end of the run stays in the last loop. With d = 2
    // and 3 loops, x = 4 is loop 1 if the boundary belongs to the earlier loop, else loop 2.
    if (loops_ >= 0 && loop >= loops_) loop = loops_ - 1;
    if (atEndBelongsToPrevious && loop > 0 && x == loop * d) --loop;
    return loop < 0 ? 0 : loop;
  };
  // Going forward, a time exactly on a boundary is the end of the earlier loop, so that loop's
  // completion is seen; the next loop's first frame is then shown from its start.
  const bool forward = t >= prevT;
  // The last move left a boundary in the earlier loop, so start there again. Going from 2 to 2.5
  // with d = 2 gives loops 0 and 1, and loop 0 gets its onStepComplete_ now.
  const int fromLoop = loopOf(prevT, true);
  const int toLoop = loopOf(t, forward);
  if (forward) {
    // A long frame still shows each loop's end: from 0 to 5 with d = 2, loops 0 and 1 finish in
    // turn, then loop 2 is shown at 1.
    for (int loop = fromLoop; loop < toLoop; ++loop) {
      render(loop, duration_, easedAt(loop, duration_), callbacks);
      if (!active_) return Moved::Killed;
      if (callbacks) fire(onStepComplete_);
      if (!active_) return Moved::Killed;
      if (loopType_ != LoopType::Yoyo) rewindContent();
    }
  } else if (toLoop != fromLoop && loopType_ != LoopType::Yoyo) {
    rewindContent();
  }
  const float pos = static_cast<float>(std::clamp(t - toLoop * d, 0.0, d));
  render(toLoop, pos, easedAt(toLoop, pos), callbacks);
  if (!active_) return Moved::Killed;
  if (loops_ >= 0 && full >= total) return Moved::ReachedEnd;
  return Moved::Running;
}

void Tween::finish(bool callbacks) {
  if (complete_) return;
  complete_ = true;
  playing_ = false;
  // moveTo reports only loops before the current one, so the last loop's step is fired here. The
  // flag mutes that step but not onComplete_.
  if (callbacks) fire(onStepComplete_);
  if (!active_) return;
  fire(onComplete_);
}

void Tween::step(float dt) {
  if (!active_ || !playing_ || complete_) return;
  if (lostTarget()) {
    doKill(true);
    return;
  }
  // The negated test catches NaN as well as negative times.
  if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
  const Moved r = moveTo(full_ + dt, true);
  if (r == Moved::Killed || !active_) return;
  if (started_) fire(onUpdate_);
  if (!active_) return;
  if (r == Moved::ReachedEnd) {
    finish(true);
    // A nested tween stays alive after its end, as its sequence controls it.
    if (active_ && autoKill_ && !sequenced_) doKill(false);
  }
}

void Tween::doKill(bool quiet) {
  if (!active_) return;
  // Cleared before onKill_ fires, so a Kill from inside that callback returns early and the
  // callback runs once.
  active_ = false;
  playing_ = false;
  killNested();
  if (!quiet) fire(onKill_);
  clearCallbacks();
}

void Tween::clearCallbacks() {
  // Callbacks often capture the tween's own pointer: dropping them breaks the cycle.
  onStart_ = onPlay_ = onPause_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = onRewind_ = nullptr;
}

bool Tween::usable(const char* what) const {
  if (sequenced_) {
    Debug::logWarning(std::string("Tween.") + what + " on a tween nested in a sequence: control the sequence instead");
    return false;
  }
  return active_;
}

// ---- control ----

void Tween::Kill(bool complete) {
  if (!usable("Kill")) return;
  // With autoKill_ set this may already kill the tween; doKill then does nothing.
  if (complete) Complete(true);
  doKill(false);
}

void Tween::Complete(bool withCallbacks) {
  if (!usable("Complete") || complete_) return;
  if (lostTarget()) {
    doKill(true);
    return;
  }
  double end = totalFull();
  if (loops_ < 0) {
    // An endless tween completes at the end of the loop it is in.
    const double t = std::max(0.0, full_ - delay_);
    const double d = duration_ > 0 ? duration_ : 1.0;
    // With delay 1, duration 2 and full_ at 4, t is 3, inside the second loop, so the end is 1 + 2
    // * 2 = 5.
    end = delay_ + (std::floor(t / d) + 1) * (duration_ > 0 ? duration_ : 0.0);
  }
  if (moveTo(end, withCallbacks) == Moved::Killed || !active_) return;
  finish(withCallbacks);
  if (active_ && autoKill_) doKill(false);
}

void Tween::Pause() {
  if (!usable("Pause") || !playing_) return;
  playing_ = false;
  fire(onPause_);
}

void Tween::Play() {
  if (!usable("Play") || playing_ || complete_) return;
  playing_ = true;
  if (playedOnce_) fire(onPlay_);
}

void Tween::TogglePause() {
  if (playing_)
    Pause();
  else
    Play();
}

void Tween::Restart(bool includeDelay) {
  if (!usable("Restart")) return;
  Rewind(includeDelay);
  if (!active_) return;
  complete_ = false;
  playing_ = true;
  fire(onPlay_);
}

void Tween::Rewind(bool includeDelay) {
  if (!usable("Rewind")) return;
  if (lostTarget()) {
    doKill(true);
    return;
  }
  // Read before full_ is reset, so onRewind_ fires only if the tween had started and moved off
  // zero.
  const bool had = started_ && full_ > 0;
  complete_ = false;
  playing_ = false;
  rewindContent();
  // Before the start there is no captured start value to show.
  if (started_) render(0, 0, easedAt(0, 0), false);
  full_ = includeDelay ? 0.0 : delay_;
  if (had) fire(onRewind_);
}

void Tween::Goto(float to, bool andPlay) {
  if (!usable("Goto")) return;
  if (lostTarget()) {
    doKill(true);
    return;
  }
  if (!(to >= 0)) to = 0;
  const Moved r = moveTo(static_cast<double>(delay_) + to, false);
  if (r == Moved::Killed || !active_) return;
  // Jumping to the end skips onComplete_, but autoKill_ still kills the tween and fires onKill_.
  if (r == Moved::ReachedEnd) {
    complete_ = true;
    playing_ = false;
    if (autoKill_) doKill(false);
    return;
  }
  complete_ = false;
  playing_ = andPlay;
}

// ---- state ----

bool Tween::IsBackwards() const {
  if (loopType_ != LoopType::Yoyo || duration_ <= 0) return false;
  double t = std::max(0.0, full_ - delay_);
  int loop = static_cast<int>(std::floor(t / duration_));
  // A finished tween reports its last loop, so a yoyo of 2 loops ends as backwards.
  if (loops_ >= 0 && loop >= loops_) loop = loops_ - 1;
  return loop % 2 == 1;
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return duration_;
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return duration_ * static_cast<float>(loops_);
}

float Tween::Elapsed(bool includeLoops) const {
  double t = std::max(0.0, full_ - delay_);
  if (includeLoops || duration_ <= 0) return static_cast<float>(t);
  double inLoop = t - std::floor(t / duration_) * duration_;
  // An exact boundary reads as a full loop, not 0, matching moveTo going forward.
  if (inLoop == 0 && t > 0) inLoop = duration_;
  return static_cast<float>(inLoop);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
  float d = Duration(includeLoops);
  // An endless total has no meaningful share and gives 0; a zero duration is either 0 or, once
  // complete, 1.
  if (!(d > 0) || !std::isfinite(d)) return includeLoops && std::isinf(d) ? 0.0f : (complete_ ? 1.0f : 0.0f);
  return Mathf::clamp01(Elapsed(includeLoops) / d);
}

float Tween::ElapsedDelay() const { return static_cast<float>(std::min<double>(full_, delay_)); }

int Tween::CompletedLoops() const {
  if (duration_ <= 0) return complete_ ? loops_ : 0;
  double t = std::max(0.0, full_ - delay_);
  // The small addend keeps rounding just under a boundary from losing a loop.
  int n = static_cast<int>(std::floor(t / duration_ + 1e-9));
  return loops_ >= 0 ? std::min(n, loops_) : n;
}

bool Tween::hasTarget(const Object* target) const {
  if (!target) return false;
  if (target_.get() == target) return true;
  return nestedHasTarget(target);
}

bool Tween::hasId(int id) const { return intId_ && *intId_ == id; }
bool Tween::hasId(const std::string& id) const { return stringId_ && *stringId_ == id; }

// The first criterion set decides alone, in the order target, int id, string id; an empty filter
// matches each tween.
bool TweenFilter::matches(const Tween& t) const {
  if (target) return t.hasTarget(target);
  if (intId) return t.hasId(*intId);
  if (stringId) return t.hasId(*stringId);
  return true;
}

}  // namespace hm::tween

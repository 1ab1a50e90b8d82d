#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

// Tweening: values animated over time with eases, delays, loops and callbacks.
//
// Tweens are handed out as std::shared_ptr (TweenPtr, TweenerPtr, SequencePtr) and every setting
// returns the same pointer, so calls chain:
//
//   hm::tween::DOMove(transform, end, 0.5f)->SetEase(Ease::OutQuad)->SetLoops(2, LoopType::Yoyo)
//       ->OnComplete([] { ... });
//
// A kept pointer stays valid after the tween ends: it then reads IsActive() == false and every
// control call on it does nothing. The tween manager (TweenManager, an engine service) steps
// every running tween once per frame in FramePhase::PostLateUpdate, on scaled time, or on
// unscaled time after SetUpdate(true). A new tween first advances in the frame after the one it
// was made in. Tweens made by the shortcuts hold their target by Ref and are killed quietly
// (no callbacks, no log) once the target is destroyed.
namespace hm::tween {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- settings (chainable) ----
  TweenPtr SetEase(Ease ease);
  TweenPtr SetEase(Ease ease, float overshootOrAmplitude);
  TweenPtr SetEase(Ease ease, float amplitude, float period);
  TweenPtr SetEase(const AnimationCurve& curve);
  TweenPtr SetEase(EaseFunction fn);
  // Waits this long (once, before the first loop) before starting.
  TweenPtr SetDelay(float delay);
  // loops = -1 repeats forever; 0 counts as 1.
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: runs on unscaled time, so it keeps going while Time.timeScale is 0.
  TweenPtr SetUpdate(bool isIndependentUpdate);
  TweenPtr SetTarget(Object* target);
  TweenPtr SetId(int id);
  TweenPtr SetId(std::string id);
  // false: stays alive (and restartable) after completing until killed.
  TweenPtr SetAutoKill(bool autoKill = true);
  // The end value is an offset from the start value (tweeners; for sequences it applies to every
  // nested tweener).
  TweenPtr SetRelative(bool relative = true);
  TweenPtr OnStart(TweenCallback fn);
  TweenPtr OnPlay(TweenCallback fn);
  TweenPtr OnPause(TweenCallback fn);
  TweenPtr OnUpdate(TweenCallback fn);
  TweenPtr OnStepComplete(TweenCallback fn);
  TweenPtr OnComplete(TweenCallback fn);
  TweenPtr OnKill(TweenCallback fn);
  TweenPtr OnRewind(TweenCallback fn);

  // ---- control ----
  // Stops the tween where it is (complete = true first completes it). OnKill runs.
  void Kill(bool complete = false);
  // Jumps to the end and runs OnComplete. withCallbacks = false skips the callbacks met on the way
  // (sequence callbacks, nested tweens' callbacks, OnStepComplete); OnComplete still runs.
  void Complete(bool withCallbacks = true);
  void Pause();
  void Play();
  void TogglePause();
  // Back to the start and playing again (also after completion when auto-kill is off).
  void Restart(bool includeDelay = true);
  // Back to the start, paused.
  void Rewind(bool includeDelay = true);
  // Moves to this time (seconds, loops included, delay excluded); pauses unless andPlay.
  void Goto(float to, bool andPlay = false);

  // ---- state ----
  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsBackwards() const;
  bool IsInitialized() const { return started_; }
  // One loop's length (includeLoops: all loops; infinite loops give infinity).
  float Duration(bool includeLoops = true) const;
  // Time played, delay excluded.
  float Elapsed(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  float Delay() const { return delay_; }
  float ElapsedDelay() const;
  int Loops() const { return loops_; }
  int CompletedLoops() const;
  bool isIndependentUpdate() const { return unscaled_; }
  Object* target() const { return target_.get(); }
  const std::optional<int>& intId() const { return intId_; }
  const std::optional<std::string>& stringId() const { return stringId_; }
  bool isSequenced() const { return sequenced_; }
  Sequence* parentSequence() const { return parent_; }
  // The tween itself, or the outermost sequence it is nested in.
  Tween* outermost();

  // True when this tween, or a tween nested in it, has this target.
  bool hasTarget(const Object* target) const;
  bool hasId(int id) const;
  bool hasId(const std::string& id) const;

  // Changes a TO tween into a FROM tween: the target jumps to the given value now and tweens back
  // to where it was (isRelative: the given value is an offset from there).
  TweenPtr From(bool isRelative = false);

  // ---- manager side ----
  // Advances by dt seconds of the tween's own time.
  void step(float dt);
  bool madeInFrame(int frame) const { return madeInFrame_ && madeFrame_ == frame; }
  void markMade(bool inFrame, int frame) {
    madeInFrame_ = inFrame;
    madeFrame_ = frame;
  }

 protected:
  Tween();
  // Captures start values; runs once, when the tween first leaves its delay.
  virtual void startup() {}
  // Shows the state at `position` seconds into loop `loopIndex`. `eased` is the eased fraction of
  // the loop in playing order (a backwards Yoyo loop runs it from 1 down to 0).
  virtual void render(int loopIndex, float position, float eased, bool callbacks) = 0;
  // A sequence moving back to the start of its timeline (restart loops, Restart, Rewind).
  virtual void rewindContent() {}
  // Something the tween works on is gone: it is then killed quietly.
  virtual bool lostTarget() const { return target_.wasDestroyed(); }
  virtual bool nestedHasTarget(const Object*) const { return false; }
  virtual void killNested() {}
  virtual void applyFrom(bool /*isRelative*/) {}

  enum class Moved { Running, ReachedEnd, Killed };
  // Moves to `full` seconds (delay included), starting up, crossing loops and firing loop
  // callbacks on the way.
  Moved moveTo(double full, bool callbacks);
  // The end was reached: marks complete and runs the completion callbacks.
  void finish(bool callbacks);
  double totalFull() const;
  float easedAt(int loopIndex, float position) const;
  void fire(const TweenCallback& cb);
  void doKill(bool quiet);
  void ensureStarted(bool callbacks);
  void clearCallbacks();
  // A warning once per call site kind: control calls on a tween that no longer runs.
  bool usable(const char* what) const;

  friend class Sequence;
  friend class TweenManager;

  float duration_ = 0;
  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  float overshoot_ = EaseDefaults::overshoot;
  float period_ = EaseDefaults::period;
  EaseFunction customEase_;
  bool unscaled_ = false;
  bool autoKill_ = true;
  bool relative_ = false;
  Ref<Object> target_;
  std::optional<int> intId_;
  std::optional<std::string> stringId_;

  TweenCallback onStart_, onPlay_, onPause_, onUpdate_, onStepComplete_, onComplete_, onKill_, onRewind_;

  bool active_ = true;
  bool playing_ = true;
  bool started_ = false;
  bool complete_ = false;
  bool sequenced_ = false;
  bool madeInFrame_ = false;
  int madeFrame_ = 0;
  bool playedOnce_ = false;
  double full_ = 0;  // delay + played time
  Sequence* parent_ = nullptr;
  // Place in the manager's list (the order in which tweens were made); by-target lookups that
  // go through the manager's target index give their results in this order.
  unsigned long long order_ = 0;
};

// Which tweens a by-target / by-id call reaches.
struct TweenFilter {
  const Object* target = nullptr;
  std::optional<int> intId;
  std::optional<std::string> stringId;
  bool matches(const Tween& t) const;
};

}  // namespace hm::tween

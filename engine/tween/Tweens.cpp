/*
 * Applies one control call or query to the tweens found by target or id. Each call builds a
 * TweenFilter, select turns it into a list of owning pointers, and the each helper walks that list
 * and counts. The list is complete before the first call, so tweens made by callbacks on the way
 * are not reached. Lookups go through TweenManager::find, so they never create a manager.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenManager.h"

namespace hm::tween {

// The wait is purely the sequence's delay and the callback is its OnComplete, so a plain Kill
// before then drops the call. The setters return TweenPtr, hence s is returned to keep the
// SequencePtr type.
SequencePtr Tweens::delayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
  auto s = tween::Sequence::create();
  s->SetDelay(delay)->SetUpdate(ignoreTimeScale)->OnComplete(std::move(callback));
  return s;
}

std::vector<TweenPtr> Tweens::select(const TweenFilter& f, bool playingOnly) {
  TweenManager* m = TweenManager::find();
  if (!m) return {};
  // A target takes precedence over any id in the filter. playingOnly tests the top-level tween, so
  // a paused sequence is left out whatever it holds.
  if (f.target) return m->activeTweensWithTarget(f.target, [&](const Tween& t) { return !playingOnly || t.IsPlaying(); });
  return m->activeTweensWhere([&](const Tween& t) { return f.matches(t) && (!playingOnly || t.IsPlaying()); });
}

namespace {
TweenFilter byTarget(const Object* target) {
  TweenFilter f;
  f.target = target;
  return f;
}
TweenFilter byId(int id) {
  TweenFilter f;
  f.intId = id;
  return f;
}
TweenFilter byId(const std::string& id) {
  TweenFilter f;
  f.stringId = id;
  return f;
}
// The owning pointers keep a tween valid even when a callback kills it mid-walk. If three are
// selected and the first one's callback kills the second, the result is 2.
template <class Fn>
int each(const std::vector<TweenPtr>& tweens, Fn fn) {
  int n = 0;
  for (auto& t : tweens) {
    if (!t->IsActive()) continue;  // an earlier call's callbacks may have killed it
    fn(*t);
    ++n;
  }
  return n;
}
}  // namespace

int Tweens::kill(const Object* target, bool complete) {
  // A null target would build the same empty filter as killAll, so it has to stop here.
  if (!target) return 0;
  return each(select(byTarget(target), false), [&](Tween& t) { t.Kill(complete); });
}
int Tweens::kill(int id, bool complete) {
  return each(select(byId(id), false), [&](Tween& t) { t.Kill(complete); });
}
int Tweens::kill(const std::string& id, bool complete) {
  return each(select(byId(id), false), [&](Tween& t) { t.Kill(complete); });
}
int Tweens::killAll(bool complete) {
  return each(select(TweenFilter{}, false), [&](Tween& t) { t.Kill(complete); });
}
int Tweens::complete(const Object* target, bool withCallbacks) {
  if (!target) return 0;
  return each(select(byTarget(target), false), [&](Tween& t) { t.Complete(withCallbacks); });
}
int Tweens::complete(int id, bool withCallbacks) {
  return each(select(byId(id), false), [&](Tween& t) { t.Complete(withCallbacks); });
}
int Tweens::complete(const std::string& id, bool withCallbacks) {
  return each(select(byId(id), false), [&](Tween& t) { t.Complete(withCallbacks); });
}
int Tweens::completeAll(bool withCallbacks) {
  return each(select(TweenFilter{}, false), [&](Tween& t) { t.Complete(withCallbacks); });
}
// Pausing an object whose fade sits in a sequence pauses the whole sequence, with its tweens on
// other objects, and counts as 1.
int Tweens::pause(const Object* target) {
  if (!target) return 0;
  return each(select(byTarget(target), false), [](Tween& t) { t.Pause(); });
}
int Tweens::play(const Object* target) {
  if (!target) return 0;
  return each(select(byTarget(target), false), [](Tween& t) { t.Play(); });
}
int Tweens::restart(const Object* target, bool includeDelay) {
  if (!target) return 0;
  return each(select(byTarget(target), false), [&](Tween& t) { t.Restart(includeDelay); });
}
int Tweens::rewind(const Object* target, bool includeDelay) {
  if (!target) return 0;
  return each(select(byTarget(target), false), [&](Tween& t) { t.Rewind(includeDelay); });
}
int Tweens::gotoTime(const Object* target, float to, bool andPlay) {
  if (!target) return 0;
  return each(select(byTarget(target), false), [&](Tween& t) { t.Goto(to, andPlay); });
}
int Tweens::pauseAll() {
  return each(select(TweenFilter{}, false), [](Tween& t) { t.Pause(); });
}
int Tweens::playAll() {
  return each(select(TweenFilter{}, false), [](Tween& t) { t.Play(); });
}

// Paused tweens count too, unless alsoCheckIfIsPlaying is set.
bool Tweens::isTweening(const Object* target, bool alsoCheckIfIsPlaying) {
  return target && !select(byTarget(target), alsoCheckIfIsPlaying).empty();
}
bool Tweens::isTweening(int id, bool alsoCheckIfIsPlaying) { return !select(byId(id), alsoCheckIfIsPlaying).empty(); }
bool Tweens::isTweening(const std::string& id, bool alsoCheckIfIsPlaying) {
  return !select(byId(id), alsoCheckIfIsPlaying).empty();
}
std::vector<TweenPtr> Tweens::tweensByTarget(const Object* target, bool playingOnly) {
  if (!target) return {};
  return select(byTarget(target), playingOnly);
}
std::vector<TweenPtr> Tweens::tweensById(int id, bool playingOnly) { return select(byId(id), playingOnly); }
std::vector<TweenPtr> Tweens::tweensById(const std::string& id, bool playingOnly) {
  return select(byId(id), playingOnly);
}
// Nested tweens are left out: a sequence of three adds 1.
int Tweens::totalActiveTweens() {
  TweenManager* m = TweenManager::find();
  return m ? static_cast<int>(m->activeCount()) : 0;
}
int Tweens::totalPlayingTweens() {
  TweenManager* m = TweenManager::find();
  return m ? static_cast<int>(m->playingCount()) : 0;
}

}  // namespace hm::tween

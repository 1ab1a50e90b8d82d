/*
 * Applies one operation to many tweens at once. Each bulk call builds a TweenFilter, lets select
 * copy the matching active tweens out of the manager, and passes them to each, which runs the
 * operation and counts the calls. The queries use the same selection without changing anything;
 * the totals ask the manager directly. With no manager present, selections are empty and counts
 * are zero.
 */
#include "engine/tween/DOTween.h"

#include "engine/tween/TweenManager.h"

namespace hm::tween {

// The delay sits on a sequence with nothing added to it, so its completion callback serves as the
// delayed call.
SequencePtr DOTween::DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
  auto s = tween::Sequence::create();
  s->SetDelay(delay)->SetUpdate(ignoreTimeScale)->OnComplete(std::move(callback));
  return s;
}

// Returns a separate list because the caller's operations can run callbacks that change the
// manager's own list.
std::vector<TweenPtr> DOTween::select(const TweenFilter& f, bool playingOnly) {
  std::vector<TweenPtr> out;
  TweenManager* m = TweenManager::find();
  if (!m) return out;
  for (auto& t : m->activeTweens())
    if (f.matches(*t) && (!playingOnly || t->IsPlaying())) out.push_back(t);
  return out;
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
// Returns how many tweens were acted on, not how many were selected: if the first of three kills
// the third from a callback, the result is 2.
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

// A null target must stop here, since a blank filter is what KillAll uses to reach every tween.
int DOTween::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  return each(select(byTarget(target), false), [&](Tween& t) { t.Kill(complete); });
}
int DOTween::Kill(int id, bool complete) {
  return each(select(byId(id), false), [&](Tween& t) { t.Kill(complete); });
}
int DOTween::Kill(const std::string& id, bool complete) {
  return each(select(byId(id), false), [&](Tween& t) { t.Kill(complete); });
}
int DOTween::KillAll(bool complete) {
  return each(select(TweenFilter{}, false), [&](Tween& t) { t.Kill(complete); });
}
int DOTween::Complete(const Object* target, bool withCallbacks) {
  if (!target) return 0;
  return each(select(byTarget(target), false), [&](Tween& t) { t.Complete(withCallbacks); });
}
int DOTween::Complete(int id, bool withCallbacks) {
  return each(select(byId(id), false), [&](Tween& t) { t.Complete(withCallbacks); });
}
int DOTween::Complete(const std::string& id, bool withCallbacks) {
  return each(select(byId(id), false), [&](Tween& t) { t.Complete(withCallbacks); });
}
int DOTween::CompleteAll(bool withCallbacks) {
  return each(select(TweenFilter{}, false), [&](Tween& t) { t.Complete(withCallbacks); });
}
// Tweens that are not playing are selected as well, so the count covers calls made, not tweens
// whose state changed.
int DOTween::Pause(const Object* target) {
  if (!target) return 0;
  return each(select(byTarget(target), false), [](Tween& t) { t.Pause(); });
}
int DOTween::Play(const Object* target) {
  if (!target) return 0;
  return each(select(byTarget(target), false), [](Tween& t) { t.Play(); });
}
int DOTween::Restart(const Object* target, bool includeDelay) {
  if (!target) return 0;
  return each(select(byTarget(target), false), [&](Tween& t) { t.Restart(includeDelay); });
}
int DOTween::Rewind(const Object* target, bool includeDelay) {
  if (!target) return 0;
  return each(select(byTarget(target), false), [&](Tween& t) { t.Rewind(includeDelay); });
}
int DOTween::Goto(const Object* target, float to, bool andPlay) {
  if (!target) return 0;
  return each(select(byTarget(target), false), [&](Tween& t) { t.Goto(to, andPlay); });
}
int DOTween::PauseAll() {
  return each(select(TweenFilter{}, false), [](Tween& t) { t.Pause(); });
}
int DOTween::PlayAll() {
  return each(select(TweenFilter{}, false), [](Tween& t) { t.Play(); });
}

// The null check comes first, so a missing target counts as not tweening; select's second argument
// narrows the match to playing tweens.
bool DOTween::IsTweening(const Object* target, bool alsoCheckIfIsPlaying) {
  return target && !select(byTarget(target), alsoCheckIfIsPlaying).empty();
}
bool DOTween::IsTweening(int id, bool alsoCheckIfIsPlaying) { return !select(byId(id), alsoCheckIfIsPlaying).empty(); }
bool DOTween::IsTweening(const std::string& id, bool alsoCheckIfIsPlaying) {
  return !select(byId(id), alsoCheckIfIsPlaying).empty();
}
// The list is a snapshot; tweens in it may end while the caller still holds it.
std::vector<TweenPtr> DOTween::TweensByTarget(const Object* target, bool playingOnly) {
  if (!target) return {};
  return select(byTarget(target), playingOnly);
}
std::vector<TweenPtr> DOTween::TweensById(int id, bool playingOnly) { return select(byId(id), playingOnly); }
std::vector<TweenPtr> DOTween::TweensById(const std::string& id, bool playingOnly) {
  return select(byId(id), playingOnly);
}
int DOTween::TotalActiveTweens() {
  TweenManager* m = TweenManager::find();
  return m ? static_cast<int>(m->activeCount()) : 0;
}
int DOTween::TotalPlayingTweens() {
  TweenManager* m = TweenManager::find();
  return m ? static_cast<int>(m->playingCount()) : 0;
}

}  // namespace hm::tween

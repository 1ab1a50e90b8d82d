#include "engine/tween/TweenManager.h"

#include "engine/app/Debug.h"
#include "engine/time/Time.h"

namespace hm::tween {

TweenManager::TweenManager() {
  // Tweens run before the UI's layout and draw-list pass (order 100), so a frame shows its tweened values.
  hook_ = Engine::instance().addPhaseHook(FramePhase::PostLateUpdate, [this] { update(); }, 0);
}

TweenManager::~TweenManager() {
  if (Engine* e = Engine::tryInstance()) e->removePhaseHook(hook_);
  // Break callback cycles (a callback holding its own tween) before the pointers go.
  for (auto& t : tweens_)
    if (t) t->clearCallbacks();
}

TweenManager& TweenManager::get() { return Engine::instance().service<TweenManager>(); }

TweenManager* TweenManager::find() {
  Engine* e = Engine::tryInstance();
  return e ? e->findService<TweenManager>() : nullptr;
}

void TweenManager::add(TweenPtr tween) {
  if (!tween) return;
  Engine* e = Engine::tryInstance();
  tween->markMade(e && e->inFrame(), Time::frameCount());
  tween->order_ = ++nextOrder_;
  if (Object* target = tween->target()) noteTarget(tween, target);
  tweens_.push_back(std::move(tween));
}

void TweenManager::noteTarget(const TweenPtr& tween, const Object* target) {
  if (!tween || !target) return;
  byTarget_[target].push_back(tween);
  ++indexed_;
  // Targets nobody asks about again would keep their dead entries: sweep them once the index
  // holds far more entries than there are tweens.
  if (indexed_ > pruneAt_) pruneTargetIndex();
}

void TweenManager::pruneTargetIndex() {
  indexed_ = 0;
  for (auto it = byTarget_.begin(); it != byTarget_.end();) {
    std::erase_if(it->second,
                  [key = it->first](const std::weak_ptr<Tween>& w) { return !indexedUnder(w.lock().get(), key); });
    indexed_ += it->second.size();
    it = it->second.empty() ? byTarget_.erase(it) : std::next(it);
  }
  pruneAt_ = 2 * indexed_ + 256;
}

void TweenManager::update() { stepAll(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenManager::stepAll(float scaledDt, float unscaledDt) {
  if (stepping_) return;
  stepping_ = true;
  const int frame = Time::frameCount();
  // Tweens made by callbacks during this pass join the list and wait for the next frame.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    // The list keeps the tween alive through its callbacks: nothing leaves it while stepping
    // (sweep waits), and tweens made meanwhile only move the owning pointers.
    Tween* t = tweens_[i].get();
    if (!t || !t->IsActive() || t->isSequenced() || t->madeInFrame(frame)) continue;
    t->step(t->isIndependentUpdate() ? unscaledDt : scaledDt);
  }
  stepping_ = false;
  sweep();
}

void TweenManager::sweep() {
  if (stepping_) return;
  std::erase_if(tweens_, [](const TweenPtr& t) { return !t || !t->IsActive() || t->isSequenced(); });
}

std::vector<TweenPtr> TweenManager::activeTweens() const {
  std::vector<TweenPtr> out;
  out.reserve(tweens_.size());
  for (auto& t : tweens_)
    if (t && t->IsActive() && !t->isSequenced()) out.push_back(t);
  return out;
}

size_t TweenManager::activeCount() const {
  size_t n = 0;
  for (auto& t : tweens_) n += (t && t->IsActive() && !t->isSequenced()) ? 1 : 0;
  return n;
}

size_t TweenManager::playingCount() const {
  size_t n = 0;
  for (auto& t : tweens_) n += (t && t->IsPlaying() && !t->isSequenced()) ? 1 : 0;
  return n;
}

}  // namespace hm::tween

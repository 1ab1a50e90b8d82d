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
  tweens_.push_back(std::move(tween));
}

void TweenManager::update() { stepAll(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenManager::stepAll(float scaledDt, float unscaledDt) {
  if (stepping_) return;
  stepping_ = true;
  const int frame = Time::frameCount();
  // Tweens made by callbacks during this pass join the list and wait for the next frame.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenPtr t = tweens_[i];  // a callback may kill it; keep it alive for the call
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

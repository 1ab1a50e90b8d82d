/*
 * Keeps the lists of enabled animators and legacy animations and advances them from a hook in the
 * engine's Animation phase. add and remove may be called while tick is walking the lists, so a
 * removal then only blanks its entry, and tick sweeps the blanks once both walks are over.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"

namespace hm {

AnimationSystem::AnimationSystem() : engine_(&Engine::instance()) {
  // The hook captures this, so the destructor has to take it off the engine again.
  hook_ = engine_->addPhaseHook(FramePhase::Animation, [this] { tick(); });
}

AnimationSystem::~AnimationSystem() { engine_->removePhaseHook(hook_); }

template <class T>
void AnimationSystem::addTo(std::vector<Ref<T>>& list, T* item) {
  // An item already listed is not added again, or it would advance twice in one frame.
  for (const auto& r : list)
    if (r.get() == item) return;
  list.emplace_back(item);
}

template <class T>
void AnimationSystem::removeFrom(std::vector<Ref<T>>& list, T* item, bool ticking) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == item) {
      // While ticking the list is walked by index: leave a hole, swept after the walk.
      if (ticking)
        list[i] = nullptr;
      else
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

void AnimationSystem::add(Animator* a) { addTo(animators_, a); }
void AnimationSystem::remove(Animator* a) { removeFrom(animators_, a, ticking_); }
void AnimationSystem::add(Animation* a) { addTo(animations_, a); }
void AnimationSystem::remove(Animation* a) { removeFrom(animations_, a, ticking_); }

size_t AnimationSystem::animatorCount() const {
  return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](const auto& r) { return bool(r); }));
}
size_t AnimationSystem::animationCount() const {
  return static_cast<size_t>(
      std::count_if(animations_.begin(), animations_.end(), [](const auto& r) { return bool(r); }));
}

void AnimationSystem::tick() {
  ticking_ = true;
  // Animators enabled by an event this frame wait for the next one.
  const size_t na = animators_.size();
  // Walked by index, with each pointer read anew through its ref: a handler may grow the list or
  // destroy an animator further on.
  for (size_t i = 0; i < na; ++i) {
    Animator* a = animators_[i].get();
    if (!a || !a->isActiveAndEnabled()) continue;
    a->update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  // Counted after the animators ran, so a legacy animation enabled by one of their events still
  // advances this frame.
  const size_t nl = animations_.size();
  for (size_t i = 0; i < nl; ++i) {
    Animation* a = animations_[i].get();
    if (!a || !a->isActiveAndEnabled()) continue;
    a->advance(Time::deltaTime());
  }
  ticking_ = false;
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
  std::erase_if(animations_, [](const Ref<Animation>& r) { return !r; });
}

}  // namespace hm

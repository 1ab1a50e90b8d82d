#pragma once
#include <cstddef>
#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace hm::tween {

// Owns and steps every running top-level tween of one engine, once per frame in
// FramePhase::PostLateUpdate (before UI layout and drawing, so a frame shows its tweened values).
class TweenManager : public EngineService {
 public:
  TweenManager();
  ~TweenManager() override;

  // The current engine's manager, made on first use.
  static TweenManager& get();
  // Null when no engine runs or no tween was ever made.
  static TweenManager* find();

  void add(TweenPtr tween);
  // One frame: scaled tweens advance by Time::deltaTime, unscaled ones by Time::unscaledDeltaTime.
  void update();
  // Advances every running tween by the given times (update() with explicit times).
  void stepAll(float scaledDt, float unscaledDt);

  // Top-level tweens that are still active (nested tweens live in their sequences).
  std::vector<TweenPtr> activeTweens() const;
  // The active top-level tweens for which `keep` holds, in list order: a lookup by target or id
  // (every kill of a tween on a hit object) copies only what it finds, not the whole list.
  template <class Keep>
  std::vector<TweenPtr> activeTweensWhere(Keep&& keep) const {
    std::vector<TweenPtr> out;
    for (const TweenPtr& t : tweens_)
      if (t && t->IsActive() && !t->isSequenced() && keep(*t)) out.push_back(t);
    return out;
  }
  // The same for the tweens that have this target themselves or in a nested tween (hasTarget),
  // found through the target index instead of a walk over every running tween: killing the
  // tweens of one hit object costs what it has, not what the whole game runs.
  template <class Keep>
  std::vector<TweenPtr> activeTweensWithTarget(const Object* target, Keep&& keep) {
    std::vector<TweenPtr> out;
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return out;
    std::vector<std::weak_ptr<Tween>>& entries = it->second;
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
      TweenPtr t = entries[i].lock();
      // Dead or retargeted entries go; a retargeted tween was indexed again under its new target.
      if (!indexedUnder(t.get(), target)) continue;
      if (kept != i) entries[kept] = std::move(entries[i]);
      ++kept;
      Tween* top = t->outermost();
      if (!top->active_ || top->sequenced_ || !top->hasTarget(target) || !keep(*top)) continue;
      out.push_back(top->shared_from_this());
    }
    indexed_ -= entries.size() - kept;
    entries.resize(kept);
    if (entries.empty()) byTarget_.erase(it);
    // In the order they were made; a sequence reached through several of its tweens, once.
    std::sort(out.begin(), out.end(), [](const TweenPtr& a, const TweenPtr& b) {
      return a->order_ != b->order_ ? a->order_ < b->order_ : std::less<const Tween*>()(a.get(), b.get());
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }
  // Records that this tween (top-level or nested) now has this target.
  void noteTarget(const TweenPtr& tween, const Object* target);
  size_t activeCount() const;
  size_t playingCount() const;

  // Drops killed and nested tweens from the list.
  void sweep();

 private:
  void pruneTargetIndex();
  // Whether an index entry under `target` still stands for this tween: alive, running and not
  // given another target since.
  static bool indexedUnder(const Tween* t, const Object* target) {
    return t && t->active_ && t->target_.get() == target;
  }

  std::vector<TweenPtr> tweens_;
  // Target -> the tweens given that target, dropped lazily once dead or retargeted.
  std::unordered_map<const Object*, std::vector<std::weak_ptr<Tween>>> byTarget_;
  size_t indexed_ = 0;
  size_t pruneAt_ = 256;
  unsigned long long nextOrder_ = 0;
  int hook_ = 0;
  bool stepping_ = false;
};

}  // namespace hm::tween

#pragma once
#include <cstddef>
#include <memory>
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
  size_t activeCount() const;
  size_t playingCount() const;

  // Drops killed and nested tweens from the list.
  void sweep();

 private:
  std::vector<TweenPtr> tweens_;
  int hook_ = 0;
  bool stepping_ = false;
};

}  // namespace hm::tween

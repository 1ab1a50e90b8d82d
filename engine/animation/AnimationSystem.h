#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace hm {

class Animator;
class Animation;

// Advances every enabled Animator and playing legacy Animation once per frame, in the Animation
// phase (after update and coroutines, before lateUpdate), in the order they were enabled.
class AnimationSystem : public EngineService {
 public:
  AnimationSystem();
  ~AnimationSystem() override;
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  void add(Animator* a);
  void remove(Animator* a);
  void add(Animation* a);
  void remove(Animation* a);
  size_t animatorCount() const;
  size_t animationCount() const;

  // One frame's advance; the phase hook calls it.
  void tick();

 private:
  template <class T>
  static void addTo(std::vector<Ref<T>>& list, T* item);
  template <class T>
  static void removeFrom(std::vector<Ref<T>>& list, T* item, bool ticking);

  Engine* engine_;
  int hook_ = 0;
  bool ticking_ = false;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<Animation>> animations_;
};

}  // namespace hm

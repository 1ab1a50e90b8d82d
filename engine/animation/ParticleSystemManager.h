#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/math/RandomGenerator.h"

namespace hm {

class ParticleSystem;

// Advances every enabled particle system once per frame, after lateUpdate (PostLateUpdate phase,
// after tweens have placed their emitters), in the order they were enabled.
class ParticleSystemManager : public EngineService {
 public:
  ParticleSystemManager();
  ~ParticleSystemManager() override;
  ParticleSystemManager(const ParticleSystemManager&) = delete;
  ParticleSystemManager& operator=(const ParticleSystemManager&) = delete;

  void add(ParticleSystem* ps);
  void remove(ParticleSystem* ps);
  size_t systemCount() const;
  void tick();

  // Seeds for systems with useAutoRandomSeed: from the engine's own generator (fixed start), so a
  // headless run replays its effects exactly and never draws from the game's global Random.
  static int nextAutoSeed();

 private:
  Engine* engine_;
  int hook_ = 0;
  bool ticking_ = false;
  std::vector<Ref<ParticleSystem>> systems_;
  RandomGenerator seeds_{0x5eed};
};

}  // namespace hm

/*
 * Advances the registered particle systems from an engine phase hook and hands out automatic
 * seeds. Systems join through add, which ignores duplicates, and leave through remove. While a
 * tick is running, a removal only blanks its slot, and the tick sweeps out blank slots when it
 * ends.
 */
#include "engine/animation/ParticleSystemManager.h"

#include <algorithm>

#include "engine/animation/ParticleSystem.h"
#include "engine/time/Time.h"

namespace hm {

ParticleSystemManager::ParticleSystemManager() : engine_(&Engine::instance()) {
  hook_ = engine_->addPhaseHook(FramePhase::PostLateUpdate, [this] { tick(); }, 100);
}

ParticleSystemManager::~ParticleSystemManager() { engine_->removePhaseHook(hook_); }

void ParticleSystemManager::add(ParticleSystem* ps) {
  for (const auto& r : systems_)
    if (r.get() == ps) return;
  systems_.emplace_back(ps);
}

void ParticleSystemManager::remove(ParticleSystem* ps) {
  for (size_t i = 0; i < systems_.size(); ++i)
    if (systems_[i].get() == ps) {
      if (ticking_)
        systems_[i] = nullptr;
      else
        systems_.erase(systems_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

size_t ParticleSystemManager::systemCount() const {
  return static_cast<size_t>(std::count_if(systems_.begin(), systems_.end(), [](const auto& r) { return bool(r); }));
}

void ParticleSystemManager::tick() {
  ticking_ = true;
  // The count is fixed up front, so a system added while others advance first runs in the next
  // tick.
  const size_t n = systems_.size();
  for (size_t i = 0; i < n; ++i) {
    ParticleSystem* ps = systems_[i].get();
    if (!ps || !ps->isActiveAndEnabled()) continue;
    // Each system picks its own clock, so unscaled ones ignore the time scale.
    ps->advance(ps->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  ticking_ = false;
  std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r; });
}

int ParticleSystemManager::nextAutoSeed() {
  auto* e = Engine::tryInstance();
  if (!e) return 0;
  // Dropping the top bit keeps the seed non-negative as an int.
  return static_cast<int>(e->service<ParticleSystemManager>().seeds_.nextUInt() & 0x7FFFFFFFu);
}

}  // namespace hm

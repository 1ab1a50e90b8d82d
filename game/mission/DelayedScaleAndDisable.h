#pragma once

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

// A short-lived ground effect: shown at ground height, kept Delay seconds, shrunk away, then off
// (back to its pool).
class DelayedScaleAndDisable : public Behaviour {
    HM_COMPONENT(DelayedScaleAndDisable)

public:
    float Delay = 0.0f;
    std::vector<Ref<ParticleSystem>> ParticleSystems;

    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine run();
    void setEmission(bool on);
};

} // namespace hm::game

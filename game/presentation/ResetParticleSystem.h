#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/IResetable.h"

namespace hm::game {

// Rewinds a pooled particle effect each time it is taken from its pool.
class ResetParticleSystem : public Behaviour, public IResetable {
    HM_COMPONENT(ResetParticleSystem)

public:
    Ref<ParticleSystem> _particles;

    void reset() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

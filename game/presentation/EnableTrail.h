#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

// One swing trail particle per attack of a melee weapon model.
class EnableTrail : public Behaviour {
    HM_COMPONENT(EnableTrail)

public:
    Ref<ParticleSystem> trailParticles;

    void AttackStartEvent();

    void awake() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

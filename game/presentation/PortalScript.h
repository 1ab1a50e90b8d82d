#pragma once

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

// A portal that flashes in, opens 2.2 s later and can close with a burst.
class PortalScript : public Behaviour {
    HM_COMPONENT(PortalScript)

public:
    Ref<ParticleSystem> spawnEffect;
    Ref<ParticleSystem> portalEffect;
    Ref<ParticleSystem> ExplosionParticles;

    void TurnOnPortal();
    void TurnOffPortal();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

#pragma once

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hm::game {

// Spawn dust that would glare in the dark is switched off in night missions.
class ZombieSpawnParticleNightModeHandler : public Behaviour {
    HM_COMPONENT(ZombieSpawnParticleNightModeHandler)

public:
    std::vector<Ref<ParticleSystem>> ParticleSystemsToDisableAtNight;

    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

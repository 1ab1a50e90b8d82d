#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace hm::game {

// Plays a particle effect detached from its owner (so it is not clipped or moved with it) and
// puts it back when the owner goes away.
class SpawnParticleHandler : public Behaviour {
    HM_COMPONENT(SpawnParticleHandler)

public:
    Ref<GameObject> ParticleWrapper;
    Ref<Transform> particleParent;
    Vector3 originalPosition;
    Vector3 originalScale{1, 1, 1};

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void PlaySpawnParticle();
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

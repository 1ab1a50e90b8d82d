#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Coroutine.h"
#include "game/combat/HealthHandler.h"
#include "game/mission/TargetChaseHandler.h"

namespace hm::game {

// A drone that follows one ally and heals it, 5 health every half second, with a beam turned
// toward it. When the ally is gone the drone falls with it.
class HealingDroneAI : public Behaviour {
    HM_COMPONENT(HealingDroneAI)

public:
    static constexpr float kHealAmount = 5.0f;
    static constexpr float kHealInterval = 0.5f;

    Ref<Transform> particlesTransform;

    void SetTarget(GameObject* target);
    HealthHandler* target() const { return healingTarget.get(); }

protected:
    void onDisable() override;
    void lateUpdate() override;

    Coroutine heal();

    Ref<HealthHandler> healingTarget;
    // The drone has been given someone to heal in this life; until then it waits rather than dies.
    bool _hasHadTarget = false;
};

} // namespace hm::game

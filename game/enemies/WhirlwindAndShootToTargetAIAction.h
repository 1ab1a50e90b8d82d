#pragma once

#include "game/core/PoolIds.h"
#include "game/enemies/WhirlwindToTargetAIAction.h"

namespace hm::game {

// The spin toward the target, firing a projectile flat at it at a fixed interval while it lasts.
class WhirlwindAndShootToTargetAIAction : public WhirlwindToTargetAIAction {
    HM_COMPONENT(WhirlwindAndShootToTargetAIAction)

public:
    // ---- authored ----
    PoolIds projectileId = PoolIds::POOLED_UNNASSIGNED;
    float shootFrequency = 1.0f;
    float projectileSpeed = 9.0f;
    float projectileMaxRange = 15.0f;
    float projectileDamage = 3.0f;

    void ExecuteAction() override;
    void StopAction() override;

    float lastShotTimestamp() const { return _lastShotTimestamp; }

protected:
    void onEnable() override;
    void update() override;

private:
    void shoot();

    float _lastShotTimestamp = 3.4028235e38f;
};

} // namespace hm::game

#pragma once

#include "game/combat/BulletHitReaction.h"

namespace hm::game {

// Passes a share of the projectile's damage to up to maxTargets objects drawn at random within
// radius of what it hit (the hit object itself may be drawn). Friendly objects are skipped and do
// not count.
class DamageSplit : public BulletHitReaction {
    HM_COMPONENT(DamageSplit)

public:
    float damagePercentage = 0.5f;  // a fraction: 0.5 passes half
    float radius = 3.0f;
    float maxTargets = 3.0f;

    void react(GameObject* target) override;
};

} // namespace hm::game

#pragma once

#include "game/combat/BulletHitReaction.h"

namespace hm::game {

// Divides the projectile's damage among the non-friendly objects within radius of what it hit,
// at most maxTargets of them (nearest first), so the blast never deals more than the hit itself.
class DamegeShotgun : public BulletHitReaction {
    HM_COMPONENT(DamegeShotgun)

public:
    float radius = 2.0f;
    float maxTargets = 3.0f;

    void react(GameObject* target) override;
};

} // namespace hm::game

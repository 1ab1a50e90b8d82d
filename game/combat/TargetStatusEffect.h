#pragma once

#include "engine/core/Ref.h"
#include "game/combat/BulletHandler.h"
#include "game/combat/BulletHitReaction.h"
#include "game/combat/StatusEffectIds.h"

namespace hm::game {


// Puts a status effect (burning, freezing, poison) on what the projectile hits, in the name of the
// projectile's shooter. An object without status effects is left alone.
class TargetStatusEffect : public BulletHitReaction {
    HM_COMPONENT(TargetStatusEffect)

public:
    StatusEffectIds status = StatusEffectIds::STATUS_NONE;
    float duration = 0.0f;
    float dps = 0.0f;

    void react(GameObject* target) override;

protected:
    void awake() override;

private:
    Ref<BulletHandler> _bullet;
};

} // namespace hm::game

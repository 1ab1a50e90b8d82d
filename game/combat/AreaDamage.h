#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/time/Coroutine.h"

namespace hm::game {

// A lasting hazard on the ground: every half second for Duration seconds it hurts the hero's side
// inside Radius with half of Damage (Damage per second in all). It restarts on every enable, so a
// pooled hazard works again on every use.
class AreaDamage : public Behaviour {
    HM_COMPONENT(AreaDamage)

public:
    static constexpr float kDefaultRadius = 2.0f;
    static constexpr float kDefaultRadiusScale = 0.5f;
    static constexpr float kInterval = 0.5f;
    static constexpr float kHitForce = 1000.0f;

    float Radius = 2.0f;
    float Duration = 3.0f;
    // Per second.
    float Damage = 10.0f;

    // The effect is authored for the default radius; it grows with the radius.
    void ScaleEffectOnRadius();

    // Hits every registered object of the hero's side within radius of center (ground distance
    // plus its collider radius), pushed away from the center, with the area as attacker.
    static void damageFriendlies(Vector3 center, float radius, float damage, GameObject* attacker);

protected:
    void onEnable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Coroutine damageRoutine();
};

} // namespace hm::game

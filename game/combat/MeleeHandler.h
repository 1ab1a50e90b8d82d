#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Coroutine.h"
#include "game/combat/AttackHandler.h"

namespace hm::game {

// The melee attack of enemies: a contact hit after the contact delay, or, with a damage effect,
// the hit's damage spread over the time the effect shows (a spit, a burning grab) for as long as
// the target stays within reach. Enemy templates use it as their attack component.
class MeleeHandler : public AttackHandler {
    HM_COMPONENT(MeleeHandler)

public:
    // A target stays in reach of the effect this far beyond the range (plus both radii).
    static constexpr float kEffectReachFactor = 1.5f;

    // ---- authored ----
    Ref<GameObject> dpsEffect;
    // Seconds the effect shows and over which the hit's damage is spread (0: the whole hit every
    // second the effect shows).
    float dpsEffectDuration = 0.0f;

    void reset() override;
    Coroutine delayedAttack() override;

protected:
    void start() override;
    void update() override;

private:
    Coroutine effectAttack();
};

} // namespace hm::game

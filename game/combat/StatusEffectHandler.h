#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/combat/DamageType.h"
#include "game/combat/StatusEffectIds.h"
#include "game/core/IResetable.h"

namespace hm::game {

// One kind of status effect an actor can suffer, with the visual shown while it lasts.
struct StatusEffect {
    StatusEffectIds id = StatusEffectIds::STATUS_NONE;
    DamageType damageType = DamageType::TYPE_DEFAULT;
    // 0..1: shortens every application and lowers its damage per second by this share.
    float resistance = 0.0f;
    // The visual on the actor, shown while the effect lasts (may be none).
    Ref<GameObject> effect;
    // Scaled game time at which the effect ends.
    float _timestamp = 0.0f;
    float _dps = 0.0f;
    bool shouldFinish = false;

    void start(float duration, float dps);
    bool isActive() const;
    void end();
    float getTotalDps() const { return _dps * (1.0f - resistance); }
};

// Lets an actor burn, be poisoned, stunned, staggered or frozen. So far the slots, their timing and
// visuals, and the stop of the actor's attacks while a stopping effect lasts; the damage over time
// arrives with the rest of the status effects.
class StatusEffectHandler : public Behaviour, public IResetable {
    HM_COMPONENT(StatusEffectHandler)

public:
    // At most one slot per id is used: the first one.
    std::vector<StatusEffect> effects;

    // Ids without a slot (and STATUS_NONE) only record the attacker.
    void applyStatusEffect(StatusEffectIds id, float duration, float dps, GameObject* attacker);
    // False when there is no slot for the id.
    bool isEffectActive(StatusEffectIds id) const;
    bool hasActiveEffect() const;
    StatusEffect* getEffect(StatusEffectIds id);
    const StatusEffect* getEffect(StatusEffectIds id) const;
    void effectEnded(StatusEffectIds id);
    // Stunned, staggered or frozen.
    bool isStopped() const;

    GameObject* attacker() const { return _attacker.get(); }

    void reset() override;

    static bool isStoppingEffect(StatusEffectIds id);

protected:
    void awake() override;
    void setAttackEnabled(bool enabled);
    void update() override;

private:
    Ref<GameObject> _attacker;
};

} // namespace hm::game

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/combat/AssetRef.h"
#include "game/combat/DamageType.h"
#include "game/combat/StatusEffectIds.h"
#include "game/core/IResetable.h"

namespace hm::game {

class AIHandler;
class AttackHandler;
class HealthHandler;
class MovementHandler;

// One kind of status effect an actor can suffer, with the visual shown while it lasts.
struct StatusEffect {
    StatusEffectIds id = StatusEffectIds::STATUS_NONE;
    // The visual's template (optional); the handler makes one copy of it per actor.
    AssetRef<GameObject> effectPrefab;
    DamageType damageType = DamageType::TYPE_DEFAULT;
    // 0..1: shortens every application and lowers its damage per second by this share.
    float resistance = 0.0f;
    // Local position and scale factors of the visual on the actor.
    Vector3 offset = Vector3::zero();
    Vector3 scale = Vector3::one();
    // Scaled game time at which the effect ends; active while now is before it.
    float _timestamp = 0.0f;
    // Damage per second before resistance; -1 after a clear.
    float _dps = 0.0f;
    // The visual on the actor, shown while the effect lasts (may be none).
    Ref<GameObject> effect;
    // An application happened and its end has not been handled yet.
    bool shouldFinish = false;

    // Overlapping applications keep the later end and the higher damage; an application after the
    // last one ran out starts afresh with its own damage.
    void start(float duration, float dps);
    bool isActive() const;
    void end();
    float getTotalDps() const { return _dps * (1.0f - resistance); }
};

// Lets an actor burn, be poisoned, stunned, staggered or frozen: one slot per kind, authored with
// its visual, damage type and resistance. While an effect lasts its visual shows and its damage
// per second is dealt every frame; stuns, staggers and freezes also switch off the actor's attack
// component, mover and handler AI until the last of them ends.
class StatusEffectHandler : public Behaviour, public IResetable {
    HM_COMPONENT(StatusEffectHandler)

public:
    // The ice block wraps the body this much wider than its bounds, at half its height.
    static constexpr float kFrozenVisualScale = 1.2f;

    // At most one slot per id is used: the first one.
    std::vector<StatusEffect> effects;

    // Ids without a slot (and STATUS_NONE) only record the attacker.
    void applyStatusEffect(StatusEffectIds id, float duration, float dps, GameObject* attacker);
    // False when there is no slot for the id.
    bool isEffectActive(StatusEffectIds id) const;
    bool hasActiveEffect() const;
    StatusEffect* getEffect(StatusEffectIds id);
    const StatusEffect* getEffect(StatusEffectIds id) const;
    // The end of an effect: a stopping kind lets the actor go again once no other stopping effect
    // holds it, and never on a dead actor.
    void effectEnded(StatusEffectIds id);
    // Stunned, staggered or frozen.
    bool isStopped() const;

    GameObject* attacker() const { return _attacker.get(); }

    void reset() override;

    static bool isStoppingEffect(StatusEffectIds id);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void makeVisual(StatusEffect& slot);
    void linkComponents();
    void stopActor();
    void resumeActor();
    bool actorIsDead() const;

    // Held as behaviours: their headers include this one.
    Ref<Behaviour> attackHandler;
    Ref<Behaviour> movementHandler;
    Ref<Behaviour> healthHandler;
    Ref<Behaviour> aiHandler;
    // The object's component list version when a missing AI handler was last looked for: one
    // added later (the hero's autopilot) is found, without a search every frame until then.
    unsigned aiSearchedAt = 0;

    AttackHandler* attack() const;
    MovementHandler* mover() const;
    HealthHandler* health() const;
    AIHandler* ai() const;
    Ref<GameObject> _attacker;
};

} // namespace hm::game

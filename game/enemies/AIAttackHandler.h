#pragma once

#include "engine/core/Event.h"
#include "game/combat/AttackHandler.h"

namespace hm::game {

// The attack component of enemy AI. So far what the registry and the hero's health read: the
// current target (AttackHandler), whether the last attack was a melee attack, and the attack
// notifications the enemy's voice listens to.
class AIAttackHandler : public AttackHandler {
    HM_COMPONENT(AIAttackHandler)

public:
    // Raised at each attack, right after PlayerInRangeSetAction(true).
    Event<> AttackAction;
    Event<bool> PlayerInRangeSetAction;

    bool WasMeleeAttack() const { return _wasMeleeAttack; }
    void setWasMeleeAttack(bool value) { _wasMeleeAttack = value; }

private:
    bool _wasMeleeAttack = false;
};

} // namespace hm::game

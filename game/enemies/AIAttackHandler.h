#pragma once

#include "game/combat/AttackHandler.h"

namespace hm::game {

// The attack component of enemy AI. So far what the registry and the hero's health read: the
// current target (AttackHandler) and whether the last attack was a melee attack.
class AIAttackHandler : public AttackHandler {
    HM_COMPONENT(AIAttackHandler)

public:
    bool WasMeleeAttack() const { return _wasMeleeAttack; }
    void setWasMeleeAttack(bool value) { _wasMeleeAttack = value; }

private:
    bool _wasMeleeAttack = false;
};

} // namespace hm::game

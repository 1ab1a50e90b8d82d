#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// Marks an object as something targeting may pick. defaultPriority is added to a candidate's
// score (one unit of priority against one world unit of distance); a negative value means never
// picked (the hero once the mission ends). attackerPriority is read when its holder attacks: allies
// of the victim switch to the attacker when it beats the priority of the target they have.
class AttackTarget : public Behaviour {
    HM_COMPONENT(AttackTarget)

public:
    int defaultPriority = 0;
    int attackerPriority = 0;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace hm::game {

// The enemy's chase of the hero. So far its notification: raised with true each time the chase
// runs, which the enemy's voice turns into growls.
class ChaseAIAction : public Behaviour {
    HM_COMPONENT(ChaseAIAction)

public:
    Event<bool> PlayerInRangeSetAction;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

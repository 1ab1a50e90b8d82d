#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace hm::game {

// The enemy's wandering. So far its notification: raised each time the wander runs, true while the
// enemy is alerted and false otherwise, which the enemy's voice turns into moans or growls.
class WanderingAIAction : public Behaviour {
    HM_COMPONENT(WanderingAIAction)

public:
    Event<bool> PlayerInRangeSetAction;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

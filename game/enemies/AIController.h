#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The utility-AI brain of regular enemies. So far only its presence: the registry keeps a reference
// to it and the hero's melee knockback applies to objects that carry one.
class AIController : public Behaviour {
    HM_COMPONENT(AIController)

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

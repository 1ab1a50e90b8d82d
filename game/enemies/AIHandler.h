#pragma once

#include "engine/core/Behaviour.h"

namespace hm::game {

// The older handler AI of special enemies and of the player's turret. So far only its presence:
// the registry keeps a reference to it and status effects switch it off.
class AIHandler : public Behaviour {
    HM_COMPONENT(AIHandler)

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game

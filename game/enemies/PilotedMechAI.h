#pragma once

#include "game/enemies/AIHandler.h"

namespace hm::game {

// A mech with a pilot inside: when the mech dies the pilot climbs out and fights on.
class PilotedMechAI : public AIHandler {
    HM_COMPONENT(PilotedMechAI)

public:
    using AIHandler::kill;
    void kill() override;
};

} // namespace hm::game

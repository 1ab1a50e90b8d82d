#pragma once

#include "game/enemies/AIHandler.h"

namespace hm::game {

// A scientist to be rescued or guarded: never looks for a target, calls no one when hit, and leaves
// its death to its health component.
class ScientistAI : public AIHandler {
    HM_COMPONENT(ScientistAI)

public:
    using AIHandler::kill;
    void findTarget() override {}
    void kill() override {}
    void attackedBy(GameObject* /*attacker*/) override {}
};

} // namespace hm::game

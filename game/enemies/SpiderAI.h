#pragma once

#include "game/enemies/AIHandler.h"

namespace hm::game {

// A spider: a plain handler-AI chaser that bites; its exploding and spitting kin derive from it.
class SpiderAI : public AIHandler {
    HM_COMPONENT(SpiderAI)
};

} // namespace hm::game

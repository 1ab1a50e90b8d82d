#pragma once

#include "game/enemies/AIHandler.h"

namespace hm::game {

// The yeti: a plain handler-AI brawler; its claws and its speed are its template's.
class YetiAI : public AIHandler {
    HM_COMPONENT(YetiAI)
};

} // namespace hm::game

#pragma once

#include "game/enemies/SpiderAI.h"

namespace hm::game {

// A spider that spits from afar: the handler-AI chaser with a ranged attack component on its template.
class SpiderShooterAI : public SpiderAI {
    HM_COMPONENT(SpiderShooterAI)
};

} // namespace hm::game

#pragma once

#include "game/enemies/AIHandler.h"

namespace hm::game {

// A rooted plant: it keeps a target only while the target is within its reach.
class PlantAI : public AIHandler {
    HM_COMPONENT(PlantAI)

protected:
    void update() override;
};

} // namespace hm::game

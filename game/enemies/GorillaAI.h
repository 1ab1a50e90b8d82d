#pragma once

#include "game/enemies/AIHandler.h"

namespace hm::game {

// The gorilla: a handler-AI brawler that goes easy on a player who has finished no mission yet.
class GorillaAI : public AIHandler {
    HM_COMPONENT(GorillaAI)

public:
    // The pace of the gorilla in a player's very first mission.
    static constexpr float kFirstMissionSpeed = 3.0f;

protected:
    void start() override;
};

} // namespace hm::game

#pragma once

#include "game/core/LevelEndState.h"

namespace hm::game {

// The state of one mission run: never saved. Its counters arrive with the mission run; what exists
// so far is what the settings and the way back to the menu touch.
class SessionData {
public:
    // The options panel was opened during the run.
    bool optionsPanelVisited = false;
    LevelEndState levelReturnState = LevelEndState::STATE_NONE;

    void reset() { *this = SessionData{}; }
};

} // namespace hm::game

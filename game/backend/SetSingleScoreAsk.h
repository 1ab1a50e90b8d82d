#pragma once

#include "game/backend/AddSingleScoreAsk.h"

namespace hm::game {

// Sets one score on one board: the new value replaces the player's entry. The game's way to
// put a score on a board.
class SetSingleScoreAsk : public AddSingleScoreAsk {
public:
    const char* askName() const override { return "SetSingleScoreAsk"; }

protected:
    void OnExecutionStart() override;
};

} // namespace hm::game

#pragma once

#include <cstdint>

#include "game/backend/AddScoresAskBase.h"

namespace hm::game {

// Adds one score to one board.
class AddSingleScoreAsk : public AddScoresAskBase {
public:
    std::uint32_t BoardKey = 0;
    std::uint32_t Score = 0;

    const char* askName() const override { return "AddSingleScoreAsk"; }

protected:
    void OnExecutionStart() override;
};

} // namespace hm::game

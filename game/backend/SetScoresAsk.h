#pragma once

#include "game/backend/AddScoresAsk.h"

namespace hm::game {

// Sets several scores at once; the set twin of AddScoresAsk.
class SetScoresAsk : public AddScoresAsk {
public:
    const char* askName() const override { return "SetScoresAsk"; }

protected:
    void OnExecutionStart() override;
};

} // namespace hm::game

#pragma once

#include <cstdint>

#include "game/backend/ListTournamentsBaseAsk.h"

namespace hm::game {

// The running tournaments in whose running period the player has a room (BoardId 0 or more).
class GetPlayerTournamentsAsk : public ListTournamentsBaseAsk {
public:
    static void Callback_OnGetPlayerTournaments(std::uint32_t askId, const char* label, SCHandle tournaments,
                                                SCBool succeeded);
    const char* askName() const override { return "GetPlayerTournamentsAsk"; }

protected:
    void OnExecutionStart() override;
};

} // namespace hm::game

#pragma once

#include <cstdint>

#include "game/backend/ListTournamentsBaseAsk.h"

namespace hm::game {

// The tournaments running now (started and not ended), each with the player's room in its
// running period when the player has joined it.
class ListTournamentsAsk : public ListTournamentsBaseAsk {
public:
    static void Callback_OnListTournaments(std::uint32_t askId, const char* label, SCHandle tournaments, SCBool succeeded);
    const char* askName() const override { return "ListTournamentsAsk"; }

protected:
    void OnExecutionStart() override;
};

} // namespace hm::game

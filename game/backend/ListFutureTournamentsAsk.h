#pragma once

#include <cstdint>

#include "game/backend/ListTournamentsBaseAsk.h"

namespace hm::game {

// Up to Amount tournaments that have not started yet (at most 100), the soonest first; none for
// an Amount of 0 or less.
class ListFutureTournamentsAsk : public ListTournamentsBaseAsk {
public:
    std::int32_t Amount = 0;

    static void Callback_OnListFutureTournaments(std::uint32_t askId, const char* label, SCHandle tournaments,
                                                 SCBool succeeded);
    const char* askName() const override { return "ListFutureTournamentsAsk"; }

protected:
    void OnExecutionStart() override;
};

} // namespace hm::game

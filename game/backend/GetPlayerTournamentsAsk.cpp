/*
 * Starts a native listing and hands its reply to the completion shared by the tournament listings,
 * which stores the result and finishes the ask.
 */
#include "game/backend/GetPlayerTournamentsAsk.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void GetPlayerTournamentsAsk::OnExecutionStart() {
    // Passing this ask's id lets the static callback, which has no object, find the ask again.
    QUOR_NATIVE(GetPlayerTournaments)(AskID(), Utils::NotNullString(Label).c_str(),
                                      &GetPlayerTournamentsAsk::Callback_OnGetPlayerTournaments);
}

void GetPlayerTournamentsAsk::Callback_OnGetPlayerTournaments(std::uint32_t askId, const char* label, SCHandle tournaments,
                                                              SCBool succeeded) {
    complete<GetPlayerTournamentsAsk>("Callback_OnGetPlayerTournaments", askId, label, tournaments, succeeded);
}

} // namespace hm::game

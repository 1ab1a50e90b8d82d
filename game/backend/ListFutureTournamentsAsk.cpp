/*
 * Starts a native listing limited by Amount and passes its reply to the base class, which stores
 * the array and finishes the ask.
 */
#include "game/backend/ListFutureTournamentsAsk.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void ListFutureTournamentsAsk::OnExecutionStart() {
    // Amount goes out unchanged; nothing here clamps it or skips the call for zero.
    QUOR_NATIVE(ListFutureTournaments)(AskID(), Utils::NotNullString(Label).c_str(),
                                       &ListFutureTournamentsAsk::Callback_OnListFutureTournaments, Amount);
}

void ListFutureTournamentsAsk::Callback_OnListFutureTournaments(std::uint32_t askId, const char* label,
                                                                SCHandle tournaments, SCBool succeeded) {
    complete<ListFutureTournamentsAsk>("Callback_OnListFutureTournaments", askId, label, tournaments, succeeded);
}

} // namespace hm::game

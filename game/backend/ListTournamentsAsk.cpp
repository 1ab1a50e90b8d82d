/*
 * Starts a native listing that needs only the ask's id and label, and leaves the handling of the
 * reply to the base class.
 */
#include "game/backend/ListTournamentsAsk.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void ListTournamentsAsk::OnExecutionStart() {
    QUOR_NATIVE(ListTournaments)(AskID(), Utils::NotNullString(Label).c_str(), &ListTournamentsAsk::Callback_OnListTournaments);
}

void ListTournamentsAsk::Callback_OnListTournaments(std::uint32_t askId, const char* label, SCHandle tournaments,
                                                    SCBool succeeded) {
    // The template argument names the type of ask looked up under this id.
    complete<ListTournamentsAsk>("Callback_OnListTournaments", askId, label, tournaments, succeeded);
}

} // namespace hm::game

/*
 * Sends a tournament id and a league id to the native library and keeps the tournament record that
 * comes back. The reply arrives at a static callback, which finds the waiting ask by its id and
 * completes it.
 */
#include "game/backend/JoinTournamentAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void JoinTournamentAsk::OnExecutionStart() {
    QUOR_NATIVE(JoinTournament)(AskID(), Utils::NotNullString(Label).c_str(), &JoinTournamentAsk::Callback_OnJoinTournament,
                                TournamentID, LeagueID);
}

void JoinTournamentAsk::Callback_OnJoinTournament(std::uint32_t askId, const char* label, SCHandle tournament,
                                                  SCBool succeeded) {
    auto record = std::make_shared<SCTournamentData>(tournament);
    // The lambda captures by reference, which suits a call that runs it before this function
    // returns.
    internal::guardCompletion("Callback_OnJoinTournament", [&] {
        if (auto ask = internal::takeAsk<JoinTournamentAsk>("Callback_OnJoinTournament", askId))
            ask->OnJoinTournament(Utils::CopyText(label), record, succeeded != 0);
    });
}

// Finishing is the last step, so the record and the flag are set by then.
void JoinTournamentAsk::OnJoinTournament(const std::string& label, std::shared_ptr<SCTournamentData> tournament,
                                         bool succeeded) {
    setResultLabel(label);
    succeeded_ = succeeded;
    tournament_ = std::move(tournament);
    MarkAsFinished();
}

} // namespace hm::game

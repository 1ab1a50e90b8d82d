/*
 * Asks the native library for one tournament and keeps the returned record. The start passes the
 * ask's id along with a static callback; the callback uses that id to find the ask and completes
 * it.
 */
#include "game/backend/GetTournamentAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void GetTournamentAsk::OnExecutionStart() {
    QUOR_NATIVE(GetTournament)(AskID(), Utils::NotNullString(Label).c_str(), &GetTournamentAsk::Callback_OnGetTournament,
                               TournamentID);
}

void GetTournamentAsk::Callback_OnGetTournament(std::uint32_t askId, const char* label, SCHandle tournament,
                                                SCBool succeeded) {
    auto record = std::make_shared<SCTournamentData>(tournament);
    internal::guardCompletion("Callback_OnGetTournament", [&] {
        // When takeAsk finds no ask for this id, the answer goes no further.
        if (auto ask = internal::takeAsk<GetTournamentAsk>("Callback_OnGetTournament", askId))
            ask->OnGetTournament(Utils::CopyText(label), record, succeeded != 0);
    });
}

// The results are stored before MarkAsFinished, so code that reacts to the finish can read them.
void GetTournamentAsk::OnGetTournament(const std::string& label, std::shared_ptr<SCTournamentData> tournament,
                                       bool succeeded) {
    setResultLabel(label);
    succeeded_ = succeeded;
    tournament_ = std::move(tournament);
    MarkAsFinished();
}

} // namespace hm::game

/*
 * Holds the completion path that the tournament listings share. Each listing's static callback
 * calls complete with its own type; that wraps the array, looks up the ask and calls OnComplete,
 * which stores the answer before finishing.
 */
#include "game/backend/ListTournamentsBaseAsk.h"

#include "game/backend/GetPlayerTournamentsAsk.h"
#include "game/backend/ListFutureTournamentsAsk.h"
#include "game/backend/ListTournamentsAsk.h"
#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void ListTournamentsBaseAsk::OnComplete(const std::string& Label, std::shared_ptr<DataArray<SCTournamentData>> Tournaments,
                                        bool Succeded) {
    setResultLabel(Label);
    succeeded_ = Succeded;
    tournaments_ = std::move(Tournaments);
    MarkAsFinished();
}

// The body is visible only in this source file, so the instantiations below are what the listings
// link against.
template <class T>
void ListTournamentsBaseAsk::complete(const char* callbackName, std::uint32_t askId, const char* label,
                                      SCHandle tournaments, SCBool succeeded) {
    auto array = std::make_shared<DataArray<SCTournamentData>>(tournaments);
    internal::guardCompletion(callbackName, [&] {
        if (auto ask = internal::takeAsk<T>(callbackName, askId)) ask->OnComplete(Utils::CopyText(label), array, succeeded != 0);
    });
}

// A further listing type needs its own line here, or its callback fails to link.
template void ListTournamentsBaseAsk::complete<ListTournamentsAsk>(const char*, std::uint32_t, const char*, SCHandle, SCBool);
template void ListTournamentsBaseAsk::complete<GetPlayerTournamentsAsk>(const char*, std::uint32_t, const char*, SCHandle,
                                                                        SCBool);
template void ListTournamentsBaseAsk::complete<ListFutureTournamentsAsk>(const char*, std::uint32_t, const char*, SCHandle,
                                                                         SCBool);

} // namespace hm::game

/*
 * Sends the collected score sub-requests to the native library in one call and stores the reply.
 * The constructor supplies an empty collection, the start passes its handle on, and the static
 * callback finds the ask by id and gives it both result wrappers.
 */
#include "game/backend/GetScoresAsk.h"

#include <stdexcept>

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

GetScoresAsk::GetScoresAsk()
    : RequestCollection(std::make_shared<GetScoresAskDataCollection>(GetScoresAskDataCollection::Construct())) {}

void GetScoresAsk::OnExecutionStart() {
    // The null test must come first, because IsInvalid is called through the pointer.
    if (!RequestCollection || RequestCollection->IsInvalid())
        throw std::invalid_argument("GetScoresAsk: RequestCollection holds no collection");
    QUOR_NATIVE(GetScores)(AskID(), Utils::NotNullString(Label).c_str(), &GetScoresAsk::Callback_OnGetScoresComplete,
                           RequestCollection->DangerousGetHandle());
}

void GetScoresAsk::Callback_OnGetScoresComplete(std::uint32_t askId, const char* label, SCHandle playersMap,
                                                SCHandle responses, SCBool succeeded) {
    // The raw handles become shared wrappers first, so the ask can keep them after this callback
    // has returned.
    auto players = std::make_shared<SCPlayerDataMap>(playersMap);
    auto array = std::make_shared<DataArray<SCGetScoresResponse>>(responses);
    internal::guardCompletion("Callback_OnGetScoresComplete", [&] {
        if (auto ask = internal::takeAsk<GetScoresAsk>("Callback_OnGetScoresComplete", askId))
            ask->OnGetScoresComplete(Utils::CopyText(label), players, array, succeeded != 0);
    });
}

// MarkAsFinished comes last so that code reacting to the finish finds the label, players,
// responses and status already in place.
void GetScoresAsk::OnGetScoresComplete(const std::string& label, std::shared_ptr<SCPlayerDataMap> players,
                                       std::shared_ptr<DataArray<SCGetScoresResponse>> responses, bool succeeded) {
    setResultLabel(label);
    players_ = std::move(players);
    responses_ = std::move(responses);
    status_ = succeeded;
    MarkAsFinished();
}

} // namespace hm::game

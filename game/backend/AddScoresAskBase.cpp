/*
 * Receives the completion shared by the score requests, finds the request by id and stores the
 * outcome before telling its subscribers.
 */
#include "game/backend/AddScoresAskBase.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void AddScoresAskBase::Callback_OnAddOrSetScoreComplete(std::uint32_t askId, const char* label, SCHandle scores,
                                                        SCBool succeeded) {
    // Owning the returned array before the lookup means it is released on return even when no
    // request takes it.
    auto array = std::make_shared<DataArray<SCAddScoreData>>(scores);
    internal::guardCompletion("Callback_OnAddOrSetScoreComplete", [&] {
        // Looked up as the base type, so one callback serves every derived score request.
        if (auto ask = internal::takeAsk<AddScoresAskBase>("Callback_OnAddScoreComplete", askId))
            ask->OnAddOrSetScoreComplete(Utils::CopyText(label), array, succeeded != 0);
    });
}

void AddScoresAskBase::OnAddOrSetScoreComplete(const std::string& label, std::shared_ptr<DataArray<SCAddScoreData>> scores,
                                               bool succeeded) {
    setResultLabel(label);
    scores_ = std::move(scores);
    succeeded_ = succeeded;
    MarkAsFinished();
}

} // namespace hm::game

/*
 * Submits a whole array of scores in one library call and leaves the reply to the completion
 * inherited from AddScoresAskBase.
 */
#include "game/backend/AddScoresAsk.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void AddScoresAsk::OnExecutionStart() {
    // An empty wrapper, whose handle is 0, stands in for a missing array, so the handle can be
    // read below without dereferencing null.
    if (!Scores) Scores = std::make_shared<DataArray<SCAddScoreData>>();
    QUOR_NATIVE(AddScores)(AskID(), Utils::NotNullString(Label).c_str(), &AddScoresAskBase::Callback_OnAddOrSetScoreComplete,
                           Scores->DangerousGetHandle());
}

} // namespace hm::game

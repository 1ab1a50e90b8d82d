/*
 * Starts the set request with the scores and completion callback inherited from the add requests.
 */
#include "game/backend/SetScoresAsk.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void SetScoresAsk::OnExecutionStart() {
    // Without a list, a default-made one is stored, so the dereference below is valid.
    if (!Scores) Scores = std::make_shared<DataArray<SCAddScoreData>>();
    QUOR_NATIVE(SetScores)(AskID(), Utils::NotNullString(Label).c_str(), &AddScoresAskBase::Callback_OnAddOrSetScoreComplete,
                           Scores->DangerousGetHandle());
}

} // namespace hm::game

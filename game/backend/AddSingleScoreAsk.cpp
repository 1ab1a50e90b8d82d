/*
 * Submits one score for one board by value, with no record array to own, and shares the base
 * class's completion.
 */
#include "game/backend/AddSingleScoreAsk.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void AddSingleScoreAsk::OnExecutionStart() {
    QUOR_NATIVE(AddScore)(AskID(), Utils::NotNullString(Label).c_str(), &AddScoresAskBase::Callback_OnAddOrSetScoreComplete,
                          BoardKey, Score);
}

} // namespace hm::game

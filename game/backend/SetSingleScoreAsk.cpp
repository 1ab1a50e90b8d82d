/*
 * Sends the inherited BoardKey and Score to the native set call; the reply lands in the add
 * requests' shared callback.
 */
#include "game/backend/SetSingleScoreAsk.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void SetSingleScoreAsk::OnExecutionStart() {
    QUOR_NATIVE(SetScore)(AskID(), Utils::NotNullString(Label).c_str(), &AddScoresAskBase::Callback_OnAddOrSetScoreComplete,
                          BoardKey, Score);
}

} // namespace hm::game

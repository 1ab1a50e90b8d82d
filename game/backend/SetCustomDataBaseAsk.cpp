/*
 * Sends the text that a derived class left in SerializedData and finishes the request when the
 * library calls back with its id. Unlike the package request, it passes no label of its own; the
 * result label comes solely from the reply.
 */
#include "game/backend/SetCustomDataBaseAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void SetCustomDataBaseAsk::OnExecutionStart() {
    QUOR_NATIVE(SetCustomData)(AskID(), Utils::NotNullString(SerializedData).c_str(),
                               &SetCustomDataBaseAsk::Callback_OnSetCustomDataComplete);
}

void SetCustomDataBaseAsk::Callback_OnSetCustomDataComplete(std::uint32_t askId, const char* label, SCBool status) {
    internal::guardCompletion("Callback_OnSetCustomDataComplete", [&] {
        if (auto ask = internal::takeAsk<SetCustomDataBaseAsk>("Callback_OnSetCustomDataComplete", askId))
            ask->OnSetCustomDataCompleteComplete(Utils::CopyText(label), status != 0);
    });
}

// MarkAsFinished comes last so that the results are in place by then.
void SetCustomDataBaseAsk::OnSetCustomDataCompleteComplete(const std::string& label, bool status) {
    setResultLabel(label);
    succeeded_ = status;
    MarkAsFinished();
}

} // namespace hm::game

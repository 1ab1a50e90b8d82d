/*
 * Asks the native library to unlink one identity network and records the reply. The ask's id
 * travels with the request and comes back in the static callback, which uses it to find the object
 * again.
 */
#include "game/backend/RemoveNetworkAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void RemoveNetworkAsk::OnExecutionStart() {
    QUOR_NATIVE(RemoveNetwork)(AskID(), NetworkType, Utils::NotNullString(NetworkID).c_str(),
                               &RemoveNetworkAsk::Callback_OnRemoveNetworkComplete);
}

void RemoveNetworkAsk::Callback_OnRemoveNetworkComplete(std::uint32_t askId, const char* label, SCBool succeeded) {
    internal::guardCompletion("Callback_OnRemoveNetworkComplete", [&] {
        // When no ask is found for the id, the reply is dropped.
        if (auto ask = internal::takeAsk<RemoveNetworkAsk>("Callback_OnRemoveNetworkComplete", askId))
            ask->OnRemoveNetworkComplete(Utils::CopyText(label), succeeded != 0);
    });
}

void RemoveNetworkAsk::OnRemoveNetworkComplete(const std::string& label, bool succeeded) {
    setResultLabel(label);
    succeeded_ = succeeded;
    // Finishing comes last, once the label and result can be read.
    MarkAsFinished();
}

} // namespace hm::game

/*
 * Sends NewName as it stands when execution starts, then waits for the library's callback. That
 * callback carries just an id, a label and a status, so the id is what leads back to this object.
 */
#include "game/backend/SetNameAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void SetNameAsk::OnExecutionStart() {
    QUOR_NATIVE(SetUserName)(AskID(), Utils::NotNullString(NewName).c_str(), &SetNameAsk::Callback_OnSetNameComplete);
}

void SetNameAsk::Callback_OnSetNameComplete(std::uint32_t askId, const char* label, SCBool succeeded) {
    internal::guardCompletion("Callback_OnSetNameComplete", [&] {
        if (auto ask = internal::takeAsk<SetNameAsk>("Callback_OnSetNameComplete", askId))
            ask->OnSetNameComplete(Utils::CopyText(label), succeeded != 0);
    });
}

// Both results are stored before the request is marked finished.
void SetNameAsk::OnSetNameComplete(const std::string& label, bool succeeded) {
    setResultLabel(label);
    succeeded_ = succeeded;
    MarkAsFinished();
}

} // namespace hm::game

/*
 * Sends the delete request to the native library and turns its reply into results. The callback is
 * a plain function pointer, so the ask id is what leads back to the object.
 */
#include "game/backend/DeleteMessagesAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void DeleteMessagesAsk::OnExecutionStart() {
    QUOR_NATIVE(DeleteMessages)(AskID(), Utils::NotNullString(Label).c_str(),
                                &DeleteMessagesAsk::Callback_OnDeleteMessagesComplete);
}

void DeleteMessagesAsk::Callback_OnDeleteMessagesComplete(std::uint32_t askId, const char* label, SCBool succeeded) {
    internal::guardCompletion("Callback_OnDeleteMessagesComplete", [&] {
        // A reply whose id matches no request is dropped.
        if (auto ask = internal::takeAsk<DeleteMessagesAsk>("Callback_OnDeleteMessagesComplete", askId))
            ask->OnDeleteMessagesComplete(Utils::CopyText(label), succeeded != 0);
    });
}

void DeleteMessagesAsk::OnDeleteMessagesComplete(const std::string& label, bool succeeded) {
    setResultLabel(label);
    succeeded_ = succeeded;
    // Last, so that whoever sees the request finished finds its results set.
    MarkAsFinished();
}

} // namespace hm::game

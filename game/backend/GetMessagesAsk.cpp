/*
 * Requests the inbox and hands the reply's message array to the request that asked for it, found
 * again by its id.
 */
#include "game/backend/GetMessagesAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void GetMessagesAsk::OnExecutionStart() {
    QUOR_NATIVE(GetMessages)(AskID(), Utils::NotNullString(Label).c_str(), &GetMessagesAsk::Callback_OnGetMessagesComplete);
}

void GetMessagesAsk::Callback_OnGetMessagesComplete(std::uint32_t askId, const char* label, SCHandle messages,
                                                    SCBool succeeded) {
    // The wrapper owns the handle from here on; without a matching request, nobody else would
    // release it.
    auto array = std::make_shared<DataArray<SCMessage>>(messages);
    internal::guardCompletion("Callback_OnGetMessagesComplete", [&] {
        if (auto ask = internal::takeAsk<GetMessagesAsk>("Callback_OnGetMessagesComplete", askId))
            ask->OnGetMessagesComplete(Utils::CopyText(label), array, succeeded != 0);
    });
}

void GetMessagesAsk::OnGetMessagesComplete(const std::string& label, std::shared_ptr<DataArray<SCMessage>> messages,
                                           bool succeeded) {
    setResultLabel(label);
    succeeded_ = succeeded;
    // Shared rather than copied: readers of Result_Messages work on this same array.
    messages_ = std::move(messages);
    MarkAsFinished();
}

} // namespace hm::game

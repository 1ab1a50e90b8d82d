/*
 * Sends the presence text and completes through a static callback that looks the request up by id.
 * The callback turns the native status into a bool and hands over a copied label.
 */
#include "game/backend/SetStateAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void SetStateAsk::OnExecutionStart() {
    // An empty NewState, the default, goes as a pointer to an empty text, while none goes as a
    // null pointer.
    QUOR_NATIVE(SetState)(AskID(), Utils::NotNullString(Label).c_str(), &SetStateAsk::Callback_OnSetStateComplete,
                          NewState ? NewState->c_str() : nullptr);
}

void SetStateAsk::Callback_OnSetStateComplete(std::uint32_t askId, const char* label, SCBool succeeded) {
    internal::guardCompletion("Callback_OnSetStateComplete", [&] {
        if (auto ask = internal::takeAsk<SetStateAsk>("Callback_OnSetStateComplete", askId))
            ask->OnSetStateComplete(Utils::CopyText(label), succeeded != 0);
    });
}

void SetStateAsk::OnSetStateComplete(const std::string& label, bool succeeded) {
    setResultLabel(label);
    succeeded_ = succeeded;
    MarkAsFinished();
}

} // namespace hm::game

/*
 * Sends Message through the native library and stores the text and status that come back. The
 * static callback finds the request by its id and passes on copies of the texts.
 */
#include "game/backend/EchoAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void EchoAsk::OnExecutionStart() {
    // A reply carries only the id, so AskID() must go out with the call.
    QUOR_NATIVE(Echo)(AskID(), Utils::NotNullString(Label).c_str(), &EchoAsk::Callback_OnEchoComplete,
                      Utils::NotNullString(Message).c_str());
}

void EchoAsk::Callback_OnEchoComplete(std::uint32_t askId, const char* label, const char* message, SCBool status) {
    internal::guardCompletion("Callback_OnEchoComplete", [&] {
        if (auto ask = internal::takeAsk<EchoAsk>("Callback_OnEchoComplete", askId))
            ask->OnEchoComplete(Utils::CopyText(label), Utils::CopyText(message), status != 0);
    });
}

void EchoAsk::OnEchoComplete(const std::string& label, const std::string& message, bool status) {
    setResultLabel(label);
    // Results are stored before MarkAsFinished makes them available.
    message_ = message;
    status_ = status;
    MarkAsFinished();
}

} // namespace hm::game

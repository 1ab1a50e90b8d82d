/*
 * Gathers messages in a native array created with the request and handles the completion that its
 * derived requests share. The static callback finds the request by its id and passes it a copied
 * label and a bool.
 */
#include "game/backend/SendMessagesBaseAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

SendMessagesBaseAsk::SendMessagesBaseAsk()
    : messages_(std::make_shared<DataArray<SCMessage>>(SCMessage::ConstructArray())) {}

void SendMessagesBaseAsk::AddMesage(const std::optional<std::string>& Topic, const std::optional<std::string>& Body,
                                    bool IsDurable) {
    SCMessage::AddMessageToArray(*messages_, Topic, Body, IsDurable);
}

void SendMessagesBaseAsk::Callback_OnSendMessageComplete(std::uint32_t askId, const char* label, SCBool succeeded) {
    internal::guardCompletion("Callback_OnSendMessageComplete", [&] {
        // When no matching request comes back for the id, the reply is dropped and nothing is
        // marked finished.
        if (auto ask = internal::takeAsk<SendMessagesBaseAsk>("Callback_OnSendMessageComplete", askId))
            ask->OnSendMessagesComplete(Utils::CopyText(label), succeeded != 0);
    });
}

void SendMessagesBaseAsk::OnSendMessagesComplete(const std::string& label, bool succeeded) {
    setResultLabel(label);
    setResult_Succeded(succeeded);
    MarkAsFinished();
}

} // namespace hm::game

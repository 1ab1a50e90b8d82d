#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/backend/Ask.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCMessage.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// What the two send requests share: the messages to send (each goes to every recipient) and
// the completion. A durable message is kept in the recipient's inbox (and shown at once to the
// recipient's clients that are connected); one that is not durable reaches only the clients
// connected at that moment.
class SendMessagesBaseAsk : public Ask {
public:
    std::string Label;

    // Makes the request's empty native message array.
    SendMessagesBaseAsk();

    const std::shared_ptr<DataArray<SCMessage>>& Messages() const { return messages_; }
    // Appends one message to Messages.
    void AddMesage(const std::optional<std::string>& Topic, const std::optional<std::string>& Body, bool IsDurable);

    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnSendMessageComplete(std::uint32_t askId, const char* label, SCBool succeeded);
    void OnSendMessagesComplete(const std::string& label, bool succeeded);

protected:
    void setResult_Succeded(bool v) { succeeded_ = v; }

private:
    std::shared_ptr<DataArray<SCMessage>> messages_;
    bool succeeded_ = false;
};

} // namespace hm::game

#pragma once

#include <cstdint>
#include <string>

#include "game/backend/Ask.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Deletes the inbox messages this client has fetched (GetMessagesAsk) and not deleted yet. It
// names no message itself; the library sends the ids it read, so a message that arrived after
// the last fetch stays in the inbox for the next one.
class DeleteMessagesAsk : public Ask {
public:
    std::string Label;

    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnDeleteMessagesComplete(std::uint32_t askId, const char* label, SCBool succeeded);
    void OnDeleteMessagesComplete(const std::string& label, bool succeeded);
    const char* askName() const override { return "DeleteMessagesAsk"; }

protected:
    void OnExecutionStart() override;

private:
    bool succeeded_ = false;
};

} // namespace hm::game

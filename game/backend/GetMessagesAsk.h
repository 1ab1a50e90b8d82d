#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/backend/Ask.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCMessage.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Fetches the account's inbox, oldest first (up to 100 messages). The reader owns the array: it
// takes element copies, releases each after reading and releases the array at the end.
class GetMessagesAsk : public Ask {
public:
    std::string Label;

    const std::shared_ptr<DataArray<SCMessage>>& Result_Messages() const { return messages_; }
    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnGetMessagesComplete(std::uint32_t askId, const char* label, SCHandle messages, SCBool succeeded);
    void OnGetMessagesComplete(const std::string& label, std::shared_ptr<DataArray<SCMessage>> messages, bool succeeded);
    const char* askName() const override { return "GetMessagesAsk"; }

protected:
    void OnExecutionStart() override;

private:
    std::shared_ptr<DataArray<SCMessage>> messages_;
    bool succeeded_ = false;
};

} // namespace hm::game

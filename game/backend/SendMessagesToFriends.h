#pragma once

#include "game/backend/SendMessagesBaseAsk.h"

namespace hm::game {

// Sends every message of Messages to every friend of the account.
class SendMessagesToFriends : public SendMessagesBaseAsk {
public:
    const char* askName() const override { return "SendMessagesToFriends"; }

protected:
    void OnExecutionStart() override;
};

} // namespace hm::game

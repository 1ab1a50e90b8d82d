#pragma once

#include <cstdint>
#include <vector>

#include "game/backend/SendMessagesBaseAsk.h"

namespace hm::game {

// Sends every message of Messages to every listed account. All or nothing: an account that does
// not exist, or a full inbox, fails the request and nothing is sent.
class SendMessagesToMany : public SendMessagesBaseAsk {
public:
    std::vector<std::int32_t>& AccountIDs() { return accountIds_; }
    const std::vector<std::int32_t>& AccountIDs() const { return accountIds_; }
    const char* askName() const override { return "SendMessagesToMany"; }

protected:
    void OnExecutionStart() override;

private:
    std::vector<std::int32_t> accountIds_;
};

} // namespace hm::game

/*
 * Starts a send to the listed accounts, completing through the callback shared with the friends
 * request.
 */
#include "game/backend/SendMessagesToMany.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void SendMessagesToMany::OnExecutionStart() {
    std::vector<std::int32_t> ids = accountIds_;
    // An empty list goes as a null pointer with count 0; otherwise the pointer is into the local
    // copy.
    QUOR_NATIVE(SendMessages)(AskID(), ids.empty() ? nullptr : ids.data(), static_cast<std::int32_t>(ids.size()),
                              Utils::NotNullString(Label).c_str(), &SendMessagesBaseAsk::Callback_OnSendMessageComplete,
                              Messages()->DangerousGetHandle());
}

} // namespace hm::game

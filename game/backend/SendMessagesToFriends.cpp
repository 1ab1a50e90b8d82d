/*
 * Starts the send with the shared message array and the base class's callback; no recipient list
 * is passed, since the native function itself addresses the friends.
 */
#include "game/backend/SendMessagesToFriends.h"

#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void SendMessagesToFriends::OnExecutionStart() {
    QUOR_NATIVE(SendMessagesToFriends)(AskID(), Utils::NotNullString(Label).c_str(),
                                       &SendMessagesBaseAsk::Callback_OnSendMessageComplete,
                                       Messages()->DangerousGetHandle());
}

} // namespace hm::game

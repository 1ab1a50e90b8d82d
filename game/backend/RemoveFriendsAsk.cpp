/*
 * Sends the removal of the listed friends to the native library and records the answer. The static
 * callback receives just an id, finds the waiting ask by it and hands the reply to the member
 * completion, which stores it and finishes the ask.
 */
#include "game/backend/RemoveFriendsAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void RemoveFriendsAsk::OnExecutionStart() {
    std::vector<std::int32_t> ids = accountIds_;
    // An empty list goes out as a null pointer with count 0.
    QUOR_NATIVE(RemoveFriends)(AskID(), Utils::NotNullString(Label).c_str(),
                               &RemoveFriendsAsk::Callback_OnRemoveFriendsComplete, ids.empty() ? nullptr : ids.data(),
                               static_cast<std::int32_t>(ids.size()));
}

void RemoveFriendsAsk::Callback_OnRemoveFriendsComplete(std::uint32_t askId, const char* label, SCBool succeeded) {
    internal::guardCompletion("Callback_OnRemoveFriendsComplete", [&] {
        if (auto ask = internal::takeAsk<RemoveFriendsAsk>("Callback_OnRemoveFriendsComplete", askId))
            ask->OnRemoveFriendsComplete(Utils::CopyText(label), succeeded != 0);
    });
}

void RemoveFriendsAsk::OnRemoveFriendsComplete(const std::string& label, bool succeeded) {
    // Label and outcome are stored before MarkAsFinished, so a finished ask already holds its
    // results.
    setResultLabel(label);
    succeeded_ = succeeded;
    MarkAsFinished();
}

} // namespace hm::game

/*
 * Sends the ask's account ids and network identities to the native library and takes the answer
 * back. The static callback finds the waiting ask by its id, and the member it calls stores the
 * result and finishes the ask.
 */
#include "game/backend/AddFriendsAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void AddFriendsAsk::OnExecutionStart() {
    std::vector<std::int32_t> ids = accountIds_;
    if (!Networks) Networks = std::make_shared<DataArray<SCNetworkData>>();
    // An empty id list goes over as a null pointer with a count of 0.
    QUOR_NATIVE(AddFriends)(AskID(), Utils::NotNullString(Label).c_str(), &AddFriendsAsk::Callback_OnAddFriendsComplete,
                            ids.empty() ? nullptr : ids.data(), static_cast<std::int32_t>(ids.size()),
                            Networks->DangerousGetHandle());
}

void AddFriendsAsk::Callback_OnAddFriendsComplete(std::uint32_t askId, const char* label, SCHandle friends,
                                                  SCBool succeeded) {
    auto array = std::make_shared<DataArray<SCPlayerData>>(friends);
    internal::guardCompletion("Callback_OnAddFriendsComplete", [&] {
        if (auto ask = internal::takeAsk<AddFriendsAsk>("Callback_OnAddFriendsComplete", askId))
            ask->OnAddFriendsComplete(Utils::CopyText(label), array, succeeded != 0);
    });
}

void AddFriendsAsk::OnAddFriendsComplete(const std::string& label, std::shared_ptr<DataArray<SCPlayerData>> friends,
                                         bool succeeded) {
    setResultLabel(label);
    succeeded_ = succeeded;
    friends_ = std::move(friends);
    // Comes last, so that whatever reacts to the finish finds the label, flag and list already
    // stored.
    MarkAsFinished();
}

} // namespace hm::game

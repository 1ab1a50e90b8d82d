/*
 * Requests the friend list and carries the reply from the native callback, by ask id, into the
 * object's result fields.
 */
#include "game/backend/GetFriendsAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void GetFriendsAsk::OnExecutionStart() {
    QUOR_NATIVE(GetFriends)(AskID(), Utils::NotNullString(Label).c_str(), &GetFriendsAsk::Callback_OnGetFriendsComplete);
}

void GetFriendsAsk::Callback_OnGetFriendsComplete(std::uint32_t askId, const char* label, SCHandle friends,
                                                  SCBool succeeded) {
    // Made outside the guarded part, so that the handle is owned whatever happens to the lookup or
    // the completion.
    auto array = std::make_shared<DataArray<SCPlayerData>>(friends);
    internal::guardCompletion("Callback_OnGetFriendsComplete", [&] {
        if (auto ask = internal::takeAsk<GetFriendsAsk>("Callback_OnGetFriendsComplete", askId))
            ask->OnGetFriendsComplete(Utils::CopyText(label), array, succeeded != 0);
    });
}

void GetFriendsAsk::OnGetFriendsComplete(const std::string& label, std::shared_ptr<DataArray<SCPlayerData>> friends,
                                         bool succeeded) {
    setResultLabel(label);
    succeeded_ = succeeded;
    friends_ = std::move(friends);
    // Must follow the assignments above, since a reader may act as soon as the request is
    // finished.
    MarkAsFinished();
}

} // namespace hm::game

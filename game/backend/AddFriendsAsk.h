#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/Ask.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCNetworkData.h"
#include "game/backend/SCPlayerData.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Makes friends of the listed accounts and of the holders of the listed network identities.
// Friendship is mutual (each becomes the other's friend). Oneself, unknown accounts and
// identities nobody holds are left out; the answer is the whole friends list afterwards.
class AddFriendsAsk : public Ask {
public:
    std::string Label;
    std::shared_ptr<DataArray<SCNetworkData>> Networks; // none: no identities

    std::vector<std::int32_t>& AccountIDs() { return accountIds_; }
    const std::vector<std::int32_t>& AccountIDs() const { return accountIds_; }
    const std::shared_ptr<DataArray<SCPlayerData>>& Result_Friends() const { return friends_; }
    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnAddFriendsComplete(std::uint32_t askId, const char* label, SCHandle friends, SCBool succeeded);
    void OnAddFriendsComplete(const std::string& label, std::shared_ptr<DataArray<SCPlayerData>> friends, bool succeeded);
    const char* askName() const override { return "AddFriendsAsk"; }

protected:
    void OnExecutionStart() override;

private:
    std::vector<std::int32_t> accountIds_;
    std::shared_ptr<DataArray<SCPlayerData>> friends_;
    bool succeeded_ = false;
};

} // namespace hm::game

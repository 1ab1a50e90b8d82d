/*
 * Declares the friend-list request: the static callback receives the native reply and hands it to
 * OnGetFriendsComplete, which fills the fields behind the Result_ getters.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/backend/Ask.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCPlayerData.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// The account's friends, in the order they became friends (without their custom data).
class GetFriendsAsk : public Ask {
public:
    std::string Label;

    const std::shared_ptr<DataArray<SCPlayerData>>& Result_Friends() const { return friends_; }
    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnGetFriendsComplete(std::uint32_t askId, const char* label, SCHandle friends, SCBool succeeded);
    void OnGetFriendsComplete(const std::string& label, std::shared_ptr<DataArray<SCPlayerData>> friends, bool succeeded);
    const char* askName() const override { return "GetFriendsAsk"; }

protected:
    void OnExecutionStart() override;

private:
    // Null until a reply is stored, and set by a failed reply too, so check Result_Succeded rather
    // than this pointer.
    std::shared_ptr<DataArray<SCPlayerData>> friends_;
    bool succeeded_ = false;
};

} // namespace hm::game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/backend/Ask.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Ends the friendship (both directions) with the listed accounts; ids that are no friends are
// passed over.
class RemoveFriendsAsk : public Ask {
public:
    std::string Label;

    std::vector<std::int32_t>& AccountIDs() { return accountIds_; }
    const std::vector<std::int32_t>& AccountIDs() const { return accountIds_; }
    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnRemoveFriendsComplete(std::uint32_t askId, const char* label, SCBool succeeded);
    void OnRemoveFriendsComplete(const std::string& label, bool succeeded);
    const char* askName() const override { return "RemoveFriendsAsk"; }

protected:
    void OnExecutionStart() override;

private:
    std::vector<std::int32_t> accountIds_;
    bool succeeded_ = false;
};

} // namespace hm::game

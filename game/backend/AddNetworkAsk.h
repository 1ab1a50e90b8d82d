#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/backend/Ask.h"
#include "game/backend/SCPlayerData.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Links an identity network to the current account. The back end links it only when the access
// token given for that network (SocialSDK::SetNetworkAccessToken) proves the id.
class AddNetworkAsk : public Ask {
public:
    enum class CalledDelegateType : std::int32_t { Complete = 0, FailedDuplicate = 1, FailedConflict = 2 };

    std::uint8_t NetworkType = 0;
    std::string NetworkID;
    bool ForceAdd = false;     // link although the account already carries this network
    bool ForceReplace = false; // take the identity over from the account that holds it

    bool Result_Succeded() const { return succeeded_; }
    CalledDelegateType Result_CalledDelegateType() const { return calledDelegate_; }
    std::uint8_t Result_DuplicateNetworkType() const { return duplicateType_; }
    const std::shared_ptr<SCPlayerData>& Result_ConflictedPlayer() const { return conflictedPlayer_; }

    static void Callback_OnAddNetworkComplete(std::uint32_t askId, const char* label, SCBool succeeded);
    static void Callback_OnAddNetworkFailedDuplicate(std::uint32_t askId, const char* label, std::uint8_t networkType,
                                                     SCBool succeeded);
    static void Callback_OnAddNetworkFailedConflict(std::uint32_t askId, const char* label, SCHandle player,
                                                    SCBool succeeded);
    void OnAddNetworkComplete(const std::string& label, bool succeeded);
    void OnAddNetworkFailedDuplicate(const std::string& label, std::uint8_t networkType, bool succeeded);
    void OnAddNetworkFailedConflict(const std::string& label, std::shared_ptr<SCPlayerData> player, bool succeeded);

    const char* askName() const override { return "AddNetworkAsk"; }

protected:
    void OnExecutionStart() override;

private:
    bool succeeded_ = false;
    CalledDelegateType calledDelegate_ = CalledDelegateType::Complete;
    std::uint8_t duplicateType_ = 0;
    std::shared_ptr<SCPlayerData> conflictedPlayer_;
};

} // namespace hm::game

/*
 * Declares an ask that takes its inputs from public fields and gets its result through a callback.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/backend/Ask.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Unlinks an identity network from the current account.
class RemoveNetworkAsk : public Ask {
public:
    // Both inputs are read when execution starts, so later changes do not reach the request.
    std::int32_t NetworkType = 0;
    std::string NetworkID;

    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnRemoveNetworkComplete(std::uint32_t askId, const char* label, SCBool succeeded);
    void OnRemoveNetworkComplete(const std::string& label, bool succeeded);
    const char* askName() const override { return "RemoveNetworkAsk"; }

protected:
    void OnExecutionStart() override;

private:
    // Also false before a reply has come.
    bool succeeded_ = false;
};

} // namespace hm::game

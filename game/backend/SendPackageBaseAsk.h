#pragma once

#include <cstdint>
#include <string>

#include "game/backend/Ask.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Stores the current account's package (one text per account) on the back end.
class SendPackageBaseAsk : public Ask {
public:
    std::string Label;

    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnSendPackageComplete(std::uint32_t askId, const char* label, SCBool status);
    void OnSendPackageCompleteComplete(const std::string& label, bool status);
    const char* askName() const override { return "SendPackageBaseAsk"; }

protected:
    void OnExecutionStart() override;

    std::string SerializedData;

private:
    bool succeeded_ = false;
};

} // namespace hm::game

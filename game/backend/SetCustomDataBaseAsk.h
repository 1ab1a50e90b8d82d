/*
 * Declares the request that derived classes share for custom data: they supply the text, and this
 * class sends it and keeps the result.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/backend/Ask.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Sets the current account's custom-data text (read back with SocialSDK::GetCustomDataString).
class SetCustomDataBaseAsk : public Ask {
public:
    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnSetCustomDataComplete(std::uint32_t askId, const char* label, SCBool status);
    void OnSetCustomDataCompleteComplete(const std::string& label, bool status);
    const char* askName() const override { return "SetCustomDataBaseAsk"; }

protected:
    void OnExecutionStart() override;

    // Must be filled before execution starts.
    std::string SerializedData;

private:
    // False also while no reply has arrived, so it means failure only after the request has
    // finished.
    bool succeeded_ = false;
};

} // namespace hm::game

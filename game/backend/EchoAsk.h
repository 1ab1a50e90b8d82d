#pragma once

#include <cstdint>
#include <string>

#include "game/backend/Ask.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Sends a text to the back end and back: a test of the connection.
class EchoAsk : public Ask {
public:
    std::string Label;
    std::string Message;

    const std::string& Result_Message() const { return message_; }
    bool Result_Status() const { return status_; }

    static void Callback_OnEchoComplete(std::uint32_t askId, const char* label, const char* message, SCBool status);
    void OnEchoComplete(const std::string& label, const std::string& message, bool status);
    const char* askName() const override { return "EchoAsk"; }

protected:
    void OnExecutionStart() override;

private:
    std::string message_;
    bool status_ = false;
};

} // namespace hm::game

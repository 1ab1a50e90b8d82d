#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/backend/Ask.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Sets the player's presence state text on the back end.
class SetStateAsk : public Ask {
public:
    std::string Label;
    std::optional<std::string> NewState = std::string(); // passed on as it is: none goes as no text

    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnSetStateComplete(std::uint32_t askId, const char* label, SCBool succeeded);
    void OnSetStateComplete(const std::string& label, bool succeeded);
    const char* askName() const override { return "SetStateAsk"; }

protected:
    void OnExecutionStart() override;

private:
    bool succeeded_ = false;
};

} // namespace hm::game

/*
 * Declares a rename request: set NewName, run the request, then read the result once it has
 * finished.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/backend/Ask.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Sets the player's name on the back end.
class SetNameAsk : public Ask {
public:
    std::string NewName;

    bool Result_Succeded() const { return succeeded_; }

    // Static so that it can be passed to the library as a plain function pointer.
    static void Callback_OnSetNameComplete(std::uint32_t askId, const char* label, SCBool succeeded);
    void OnSetNameComplete(const std::string& label, bool succeeded);
    const char* askName() const override { return "SetNameAsk"; }

protected:
    void OnExecutionStart() override;

private:
    bool succeeded_ = false;
};

} // namespace hm::game

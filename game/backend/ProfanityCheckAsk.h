#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/Fields.h"
#include "game/backend/Ask.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

enum class EProfanityCheckResult : std::int32_t { Safe = 1, Censored = 2, Unknown = 3 };

// Asks the back end whether a text is fit to show, and for its censored form.
class ProfanityCheckAsk : public Ask {
public:
    std::string Label;
    std::string StringToCheck;
    std::optional<std::string> LanguageCode; // passed on as it is: none goes as no text

    EProfanityCheckResult Result_ProfanityCheckResult() const { return result_; }
    const std::string& Result_CensoredString() const { return censored_; }
    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnProfanityCheckComplete(std::uint32_t askId, const char* label, std::int32_t result,
                                                  const char* censored, SCBool status);
    void OnProfanityCheckComplete(const std::string& label, std::int32_t result, const std::string& censored, bool status);
    const char* askName() const override { return "ProfanityCheckAsk"; }

protected:
    void OnExecutionStart() override;

private:
    EProfanityCheckResult result_ = EProfanityCheckResult::Unknown;
    std::string censored_;
    bool succeeded_ = false;
};

} // namespace hm::game

HM_ENUM_NAMES(hm::game::EProfanityCheckResult, Safe, Censored, Unknown)

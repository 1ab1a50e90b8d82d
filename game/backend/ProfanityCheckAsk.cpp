/*
 * Sends a text to the back end for judgement and keeps the verdict, the censored text and the
 * success flag. The reply carries plain values and strings instead of handles, so the callback
 * passes on copied texts and wraps nothing.
 */
#include "game/backend/ProfanityCheckAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void ProfanityCheckAsk::OnExecutionStart() {
    // String temporaries made in these arguments live until the native call returns.
    QUOR_NATIVE(ProfanityCheck)(AskID(), Utils::NotNullString(Label).c_str(),
                                &ProfanityCheckAsk::Callback_OnProfanityCheckComplete,
                                Utils::NotNullString(StringToCheck).c_str(), LanguageCode ? LanguageCode->c_str() : nullptr);
}

void ProfanityCheckAsk::Callback_OnProfanityCheckComplete(std::uint32_t askId, const char* label, std::int32_t result,
                                                          const char* censored, SCBool status) {
    internal::guardCompletion("Callback_OnProfanityCheckComplete", [&] {
        if (auto ask = internal::takeAsk<ProfanityCheckAsk>("Callback_OnProfanityCheckComplete", askId))
            ask->OnProfanityCheckComplete(Utils::CopyText(label), result, Utils::CopyText(censored), status != 0);
    });
}

// A result of 2 is stored as Censored, while 0 or 7 becomes Unknown; status is kept separately and
// does not alter the verdict.
void ProfanityCheckAsk::OnProfanityCheckComplete(const std::string& label, std::int32_t result,
                                                 const std::string& censored, bool status) {
    setResultLabel(label);
    // A number outside the three kinds is not a judgement the game can use.
    result_ = result >= 1 && result <= 3 ? static_cast<EProfanityCheckResult>(result) : EProfanityCheckResult::Unknown;
    censored_ = censored;
    succeeded_ = status;
    MarkAsFinished();
}

} // namespace hm::game

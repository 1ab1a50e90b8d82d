/*
 * Passes the prepared package text to the library and records the outcome. Derived classes fill
 * SerializedData before the request starts, because that text is read only at execution; the reply
 * comes back through the static callback.
 */
#include "game/backend/SendPackageBaseAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void SendPackageBaseAsk::OnExecutionStart() {
    QUOR_NATIVE(SendPackage)(AskID(), Utils::NotNullString(Label).c_str(), &SendPackageBaseAsk::Callback_OnSendPackageComplete,
                             Utils::NotNullString(SerializedData).c_str());
}

void SendPackageBaseAsk::Callback_OnSendPackageComplete(std::uint32_t askId, const char* label, SCBool status) {
    internal::guardCompletion("Callback_OnSendPackageComplete", [&] {
        if (auto ask = internal::takeAsk<SendPackageBaseAsk>("Callback_OnSendPackageComplete", askId))
            ask->OnSendPackageCompleteComplete(Utils::CopyText(label), status != 0);
    });
}

// The label and status are stored before MarkAsFinished, so whoever reacts to the finish can
// already read them.
void SendPackageBaseAsk::OnSendPackageCompleteComplete(const std::string& label, bool status) {
    setResultLabel(label);
    succeeded_ = status;
    MarkAsFinished();
}

} // namespace hm::game

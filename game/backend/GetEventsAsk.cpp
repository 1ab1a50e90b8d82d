/*
 * Asks the native library for events up to EndTime and keeps the returned array, shared with
 * whoever reads the result.
 */
#include "game/backend/GetEventsAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void GetEventsAsk::OnExecutionStart() {
    QUOR_NATIVE(GetEvents)(AskID(), Utils::NotNullString(Label).c_str(), EndTime, &GetEventsAsk::Callback_OnGetEventsComplete);
}

void GetEventsAsk::Callback_OnGetEventsComplete(std::uint32_t askId, const char* label, SCHandle events, SCBool succeeded) {
    // Takes charge of the handle first; if the request is no longer known, the array goes away
    // when the callback returns.
    auto array = std::make_shared<DataArray<SCEventData>>(events);
    internal::guardCompletion("Callback_OnGetEventsComplete", [&] {
        if (auto ask = internal::takeAsk<GetEventsAsk>("Callback_OnGetEventsComplete", askId))
            ask->OnGetEventsComplete(Utils::CopyText(label), array, succeeded != 0);
    });
}

void GetEventsAsk::OnGetEventsComplete(const std::string& label, std::shared_ptr<DataArray<SCEventData>> events,
                                       bool succeeded) {
    setResultLabel(label);
    succeeded_ = succeeded;
    // The array is stored on failure too, so succeeded_ is what tells the outcome.
    events_ = std::move(events);
    MarkAsFinished();
}

} // namespace hm::game

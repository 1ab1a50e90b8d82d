/*
 * Sends one request to link a network identity and turns the library callback that answers it into
 * stored results. The static callbacks receive plain C values and an id, take the matching request
 * by that id, and pass converted values to the member handler for the same outcome. Each handler
 * stores its results and ends with MarkAsFinished, which runs the subscribers.
 */
#include "game/backend/AddNetworkAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void AddNetworkAsk::OnExecutionStart() {
    // The library gets the id rather than an object pointer, and each outcome has its own
    // callback. The id text should be relied on only for the duration of this call, since it may
    // come from a temporary string.
    QUOR_NATIVE(AddNetwork)(AskID(), NetworkType, Utils::NotNullString(NetworkID).c_str(), ForceAdd ? 1 : 0,
                            ForceReplace ? 1 : 0, &AddNetworkAsk::Callback_OnAddNetworkComplete,
                            &AddNetworkAsk::Callback_OnAddNetworkFailedDuplicate,
                            &AddNetworkAsk::Callback_OnAddNetworkFailedConflict);
}

void AddNetworkAsk::Callback_OnAddNetworkComplete(std::uint32_t askId, const char* label, SCBool succeeded) {
    internal::guardCompletion("Callback_OnAddNetworkComplete", [&] {
        // When no request is found for the id, the reply is dropped without touching any state.
        if (auto ask = internal::takeAsk<AddNetworkAsk>("Callback_OnAddNetworkComplete", askId))
            ask->OnAddNetworkComplete(Utils::CopyText(label), succeeded != 0);
    });
}

void AddNetworkAsk::Callback_OnAddNetworkFailedDuplicate(std::uint32_t askId, const char* label,
                                                         std::uint8_t networkType, SCBool succeeded) {
    internal::guardCompletion("Callback_OnAddNetworkFailedDuplicate", [&] {
        if (auto ask = internal::takeAsk<AddNetworkAsk>("Callback_OnAddNetworkFailedDuplicate", askId))
            ask->OnAddNetworkFailedDuplicate(Utils::CopyText(label), networkType, succeeded != 0);
    });
}

void AddNetworkAsk::Callback_OnAddNetworkFailedConflict(std::uint32_t askId, const char* label, SCHandle player,
                                                        SCBool succeeded) {
    // Wrapped before anything else, so the record is released even when nobody wants it.
    auto record = std::make_shared<SCPlayerData>(player);
    internal::guardCompletion("Callback_OnAddNetworkFailedConflict", [&] {
        if (auto ask = internal::takeAsk<AddNetworkAsk>("Callback_OnAddNetworkFailedConflict", askId))
            ask->OnAddNetworkFailedConflict(Utils::CopyText(label), record, succeeded != 0);
    });
}

void AddNetworkAsk::OnAddNetworkComplete(const std::string& label, bool succeeded) {
    // Complete is also the initial value, so Result_CalledDelegateType says nothing until
    // IsFinished is true. Nor does it mean success: succeeded_ carries that separately.
    calledDelegate_ = CalledDelegateType::Complete;
    setResultLabel(label);
    succeeded_ = succeeded;
    MarkAsFinished();
}

void AddNetworkAsk::OnAddNetworkFailedDuplicate(const std::string& label, std::uint8_t networkType, bool succeeded) {
    setResultLabel(label);
    duplicateType_ = networkType;
    calledDelegate_ = CalledDelegateType::FailedDuplicate;
    succeeded_ = succeeded;
    // Comes last because the subscribers run inside this call and read the results stored above.
    MarkAsFinished();
}

void AddNetworkAsk::OnAddNetworkFailedConflict(const std::string& label, std::shared_ptr<SCPlayerData> player,
                                               bool succeeded) {
    setResultLabel(label);
    // The request now shares ownership, so the player record lives as long as the request or
    // another holder of the pointer.
    conflictedPlayer_ = std::move(player);
    calledDelegate_ = CalledDelegateType::FailedConflict;
    succeeded_ = succeeded;
    MarkAsFinished();
}

} // namespace hm::game

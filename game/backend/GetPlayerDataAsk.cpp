/*
 * Requests player data for account ids, a list of networks or both, and stores the returned array
 * under the request found by its id.
 */
#include "game/backend/GetPlayerDataAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void GetPlayerDataAsk::OnExecutionStart() {
    std::vector<std::int32_t> ids = accountIds_;
    // Networks is optional; handle 0 stands for no list.
    SCHandle networks = Networks ? Networks->DangerousGetHandle() : 0;
    // An empty id list goes out as an explicit null with count 0, since data() of an empty vector
    // need not be null; ids 7 and 9 go out as a pointer with count 2.
    QUOR_NATIVE(GetPlayerData)(AskID(), Utils::NotNullString(Label).c_str(),
                               &GetPlayerDataAsk::Callback_OnGetPlayerDataComplete, ids.empty() ? nullptr : ids.data(),
                               static_cast<std::int32_t>(ids.size()), networks);
}

void GetPlayerDataAsk::Callback_OnGetPlayerDataComplete(std::uint32_t askId, const char* label, SCHandle players,
                                                        SCBool succeeded) {
    // Owns the handle before anything else can end the callback early.
    auto array = std::make_shared<DataArray<SCPlayerData>>(players);
    internal::guardCompletion("Callback_OnGetPlayerDataComplete", [&] {
        if (auto ask = internal::takeAsk<GetPlayerDataAsk>("Callback_OnGetPlayerDataComplete", askId))
            ask->OnGetPlayerDataComplete(Utils::CopyText(label), array, succeeded != 0);
    });
}

void GetPlayerDataAsk::OnGetPlayerDataComplete(const std::string& label, std::shared_ptr<DataArray<SCPlayerData>> players,
                                               bool succeeded) {
    setResultLabel(label);
    succeeded_ = succeeded;
    players_ = std::move(players);
    // Finishing comes after the label, outcome and players are in place.
    MarkAsFinished();
}

} // namespace hm::game

/*
 * Passes the wanted names to the native library as a C array and keeps the configurations that
 * come back as a shared array.
 */
#include "game/backend/GetConfigsAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void GetConfigsAsk::OnExecutionStart() {
    // Copies for the call, then the null entry that ends the list.
    std::vector<std::string> names = Names;
    // The pointers refer to the strings in names, which must stay unchanged until the call
    // returns.
    std::vector<const char*> pointers;
    for (const auto& n : names) pointers.push_back(n.c_str());
    pointers.push_back(nullptr);
    // The count leaves out the null entry: two names give three pointers and a count of 2, no
    // names a lone null and 0.
    QUOR_NATIVE(GetConfigs)(AskID(), Utils::NotNullString(Label).c_str(), &GetConfigsAsk::Callback_OnGetConfigsComplete,
                            pointers.data(), static_cast<std::int32_t>(names.size()));
}

void GetConfigsAsk::Callback_OnGetConfigsComplete(std::uint32_t askId, const char* label, SCHandle configs,
                                                  SCBool succeeded) {
    // Wrapped before the lookup, so the handle has an owner even if no request matches.
    auto array = std::make_shared<DataArray<SCConfigsTypeMap>>(configs);
    internal::guardCompletion("Callback_OnGetConfigsComplete", [&] {
        if (auto ask = internal::takeAsk<GetConfigsAsk>("Callback_OnGetConfigsComplete", askId))
            ask->OnGetConfigsComplete(Utils::CopyText(label), array, succeeded != 0);
    });
}

void GetConfigsAsk::OnGetConfigsComplete(const std::string& label, std::shared_ptr<DataArray<SCConfigsTypeMap>> configs,
                                         bool succeeded) {
    setResultLabel(label);
    succeeded_ = succeeded;
    configs_ = std::move(configs);
    MarkAsFinished();
}

} // namespace hm::game

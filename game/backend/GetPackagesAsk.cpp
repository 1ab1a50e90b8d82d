/*
 * Fetches packages by one of three routes, chosen by the number of account ids: none finishes on
 * the spot, one uses GetPackage and more use GetPackages. Both native calls share a callback, so a
 * single package also arrives as an array.
 */
#include "game/backend/GetPackagesAsk.h"

#include "game/backend/internal/AskReplies.h"
#include "game/backend/internal/NativeLibrary.h"
#include "game/backend/internal/Utils.h"

namespace hm::game {

using internal::Utils;

void GetPackagesAsk::OnExecutionStart() {
    if (accountIds_.empty()) {
        // Nothing to ask for: the request ends here, and it leaves the pending table too.
        if (SocialSDK* sdk = SocialSDK::Instance(); sdk && sdk->Asks) sdk->Asks->PendingAsks.erase(AskID());
        // No reply will bring a label back, so the request's own is used.
        setResultLabel(Label);
        succeeded_ = false;
        // Here the result pointer is null, whereas after a reply it is set even on failure.
        packages_.reset();
        MarkAsFinished();
        return;
    }
    if (accountIds_.size() == 1) {
        QUOR_NATIVE(GetPackage)(AskID(), Utils::NotNullString(Label).c_str(), &GetPackagesAsk::Callback_OnGetPackagesComplete,
                                accountIds_.front());
        return;
    }
    // The buffer lives until the method returns, which covers the native call.
    std::vector<std::int32_t> ids = accountIds_;
    QUOR_NATIVE(GetPackages)(AskID(), Utils::NotNullString(Label).c_str(), &GetPackagesAsk::Callback_OnGetPackagesComplete,
                             ids.data(), static_cast<std::int32_t>(ids.size()));
}

void GetPackagesAsk::Callback_OnGetPackagesComplete(std::uint32_t askId, const char* label, SCHandle packages,
                                                    SCBool succeeded) {
    // Wrapped ahead of the lookup, so an unmatched reply still has its handle released.
    auto array = std::make_shared<DataArray<SCPackageData>>(packages);
    internal::guardCompletion("Callback_OnGetPackagesComplete", [&] {
        if (auto ask = internal::takeAsk<GetPackagesAsk>("Callback_OnGetPackagesComplete", askId))
            ask->OnGetPackagesComplete(Utils::CopyText(label), array, succeeded != 0);
    });
}

void GetPackagesAsk::OnGetPackagesComplete(const std::string& label, std::shared_ptr<DataArray<SCPackageData>> packages,
                                           bool succeeded) {
    setResultLabel(label);
    succeeded_ = succeeded;
    packages_ = std::move(packages);
    MarkAsFinished();
}

} // namespace hm::game

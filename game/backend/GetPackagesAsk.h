#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/Ask.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCPackageData.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Fetches packages by account id. The back end answers only for the asking account's own
// package (a package is that account's saved profile); other ids are left out.
class GetPackagesAsk : public Ask {
public:
    std::string Label;

    std::vector<std::int32_t>& AccountIDs() { return accountIds_; }
    const std::vector<std::int32_t>& AccountIDs() const { return accountIds_; }
    const std::shared_ptr<DataArray<SCPackageData>>& Result_Packages() const { return packages_; }
    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnGetPackagesComplete(std::uint32_t askId, const char* label, SCHandle packages, SCBool succeeded);
    void OnGetPackagesComplete(const std::string& label, std::shared_ptr<DataArray<SCPackageData>> packages, bool succeeded);
    const char* askName() const override { return "GetPackagesAsk"; }

protected:
    // No id: finished at once, failed, without a call. One id: the single-account entry point.
    void OnExecutionStart() override;

private:
    std::vector<std::int32_t> accountIds_;
    std::shared_ptr<DataArray<SCPackageData>> packages_;
    bool succeeded_ = false;
};

} // namespace hm::game

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/backend/Ask.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCNetworkData.h"
#include "game/backend/SCPlayerData.h"
#include "platform/backend/SocialSDKWrapper.h"

namespace hm::game {

// Fetches players by account id and by linked network. Only the own account's record carries
// its custom data and networks.
class GetPlayerDataAsk : public Ask {
public:
    std::string Label;
    std::shared_ptr<DataArray<SCNetworkData>> Networks; // none: no network lookup

    std::vector<std::int32_t>& AccountIDs() { return accountIds_; }
    const std::vector<std::int32_t>& AccountIDs() const { return accountIds_; }
    const std::shared_ptr<DataArray<SCPlayerData>>& Result_Players() const { return players_; }
    bool Result_Succeded() const { return succeeded_; }

    static void Callback_OnGetPlayerDataComplete(std::uint32_t askId, const char* label, SCHandle players, SCBool succeeded);
    void OnGetPlayerDataComplete(const std::string& label, std::shared_ptr<DataArray<SCPlayerData>> players, bool succeeded);
    const char* askName() const override { return "GetPlayerDataAsk"; }

protected:
    void OnExecutionStart() override;

private:
    std::vector<std::int32_t> accountIds_;
    std::shared_ptr<DataArray<SCPlayerData>> players_;
    bool succeeded_ = false;
};

} // namespace hm::game

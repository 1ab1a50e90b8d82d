#pragma once

#include <cstdint>
#include <string>

#include "game/backend/BaseData.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCNetworkData.h"

namespace hm::game {

// One player of the back end. Every property reads or writes the library's record at once.
class SCPlayerData : public BaseData {
public:
    SCPlayerData() = default;
    explicit SCPlayerData(SCHandle handle) : BaseData(handle) {}

    static SCPlayerData Construct();
    // A copy of the player's linked networks that the caller owns.
    DataArray<SCNetworkData> GetNetworksMapCopy() const;

    std::uint32_t AccountId() const;
    void setAccountId(std::uint32_t v);
    std::string PlayerName() const;
    void setPlayerName(const std::string& v);
    std::string CustomData() const;
    void setCustomData(const std::string& v);
    bool IsPresent() const;
    void setIsPresent(bool v);
    std::string State() const;
    void setState(const std::string& v);
};

} // namespace hm::game

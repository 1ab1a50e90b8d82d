#pragma once

#include <cstdint>
#include <string>

#include "game/backend/BaseData.h"

namespace hm::game {

template <class T>
class DataArray;

// One identity network linked to an account: its ENetworkType and the player's id on it.
class SCNetworkData : public BaseData {
public:
    SCNetworkData() = default;
    explicit SCNetworkData(SCHandle handle) : BaseData(handle) {}

    static SCNetworkData Construct();
    static DataArray<SCNetworkData> ConstructArray(int ArraySize);

    std::uint8_t NetworkType() const;
    void setNetworkType(std::uint8_t v);
    std::string NetworkId() const;
    void setNetworkId(const std::string& v);
};

} // namespace hm::game

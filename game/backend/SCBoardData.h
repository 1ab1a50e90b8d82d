#pragma once

#include <cstdint>

#include "game/backend/BaseData.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCBoardPlayer.h"

namespace hm::game {

// One board of a scores reply: its id, its number of entries, its direction (0: the highest
// score leads, 1: the lowest) and the entries the sub-request asked for. Every property reads or
// writes the library's record at once; a record without a library record throws
// std::invalid_argument.
class SCBoardData : public BaseData {
public:
    SCBoardData() = default;
    explicit SCBoardData(SCHandle handle) : BaseData(handle) {}

    // A copy of the entries that the caller owns and releases.
    DataArray<SCBoardPlayer> GetPlayerDataCopy() const;

    std::uint32_t BoardKey() const;
    void setBoardKey(std::uint32_t v);
    std::uint32_t Size() const;
    void setSize(std::uint32_t v);
    std::uint8_t Direction() const;
    void setDirection(std::uint8_t v);
};

} // namespace hm::game

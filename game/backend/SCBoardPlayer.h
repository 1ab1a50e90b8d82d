#pragma once

#include <cstdint>

#include "game/backend/BaseData.h"

namespace hm::game {

// One entry of a board: its account, its position (from 0; equal scores rank in the order they
// were reached), its score and the time it was set (seconds since 1970). Every property reads or
// writes the library's record at once; a record without a library record throws
// std::invalid_argument.
class SCBoardPlayer : public BaseData {
public:
    SCBoardPlayer() = default;
    explicit SCBoardPlayer(SCHandle handle) : BaseData(handle) {}

    std::uint32_t AccountId() const;
    void setAccountId(std::uint32_t v);
    std::uint32_t Position() const;
    void setPosition(std::uint32_t v);
    std::uint32_t ScoreValue() const;
    void setScoreValue(std::uint32_t v);
    std::uint64_t TimeStamp() const;
    void setTimeStamp(std::uint64_t v);
};

} // namespace hm::game

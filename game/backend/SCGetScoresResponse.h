#pragma once

#include <cstdint>

#include "game/backend/BaseData.h"
#include "game/backend/DataArray.h"
#include "game/backend/SCBoardData.h"

namespace hm::game {

// The answer to one sub-request of a scores fetch: Id is the sub-request's id, and each board it
// named that exists comes with the entries asked for. Every property reads or writes the
// library's record at once; a record without a library record throws std::invalid_argument.
class SCGetScoresResponse : public BaseData {
public:
    SCGetScoresResponse() = default;
    explicit SCGetScoresResponse(SCHandle handle) : BaseData(handle) {}

    // A copy of the boards that the caller owns and releases.
    DataArray<SCBoardData> GetBoardsCopy() const;

    std::uint32_t Id() const;
    void setId(std::uint32_t v);
};

} // namespace hm::game

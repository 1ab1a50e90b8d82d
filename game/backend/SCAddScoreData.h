#pragma once

#include <cstdint>

#include "game/backend/BaseData.h"
#include "game/backend/DataArray.h"

namespace hm::game {

// One score submission and what the back end made of it: the board, the value (after the
// submission: the sum for an added score), the entry's position on the board before (-1: it had
// none) and after, its time stamp (seconds since 1970), whether the value changed, and whether
// the submission was taken. Every property reads or writes the library's record at once; a
// record without a library record throws std::invalid_argument.
class SCAddScoreData : public BaseData {
public:
    SCAddScoreData() = default;
    explicit SCAddScoreData(SCHandle handle) : BaseData(handle) {}

    // A new score record to submit.
    static SCAddScoreData Construct(std::uint32_t BoardKey, std::uint32_t Score);
    // A new empty score array (ArraySize is room to reserve); fill it with CopyElementToArray.
    static DataArray<SCAddScoreData> ConstructArray(int ArraySize);

    std::uint32_t BoardKey() const;
    void setBoardKey(std::uint32_t v);
    std::uint32_t Value() const;
    void setValue(std::uint32_t v);
    std::int32_t NewPosition() const;
    void setNewPosition(std::int32_t v);
    std::int32_t OldPosition() const;
    void setOldPosition(std::int32_t v);
    std::uint64_t TimeStamp() const;
    void setTimeStamp(std::uint64_t v);
    bool Updated() const;
    void setUpdated(bool v);
    bool IsOk() const;
    void setIsOk(bool v);
};

} // namespace hm::game

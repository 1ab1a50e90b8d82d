/*
 * Turns each property of a score record into one call on the native library, with no value cached
 * on this side. A record or array begins with a Construct call, which wraps the handle the library
 * returns. Getters and setters then pass that handle through RequireHandle, so a missing record
 * throws before the library is called.
 */
#include "game/backend/SCAddScoreData.h"

#include "game/backend/internal/NativeLibrary.h"

namespace hm::game {

SCAddScoreData SCAddScoreData::Construct(std::uint32_t BoardKey, std::uint32_t Score) {
    return SCAddScoreData(QUOR_NATIVE(Native_CreateSCUAddScoreData)(BoardKey, Score));
}

DataArray<SCAddScoreData> SCAddScoreData::ConstructArray(int ArraySize) {
    return DataArray<SCAddScoreData>(QUOR_NATIVE(Native_CreateSCUAddScoreDataArray)(ArraySize));
}

// Defines a getter and setter pair for a number whose type passes through unchanged. The text
// given to RequireHandle names the property.
#define HM_SCORE_FIELD(Name, Type)                                                                          \
    Type SCAddScoreData::Name() const {                                                                     \
        return QUOR_NATIVE(Native_SCAddScoreData_Get##Name)(RequireHandle("SCAddScoreData." #Name));         \
    }                                                                                                       \
    void SCAddScoreData::set##Name(Type v) {                                                                \
        QUOR_NATIVE(Native_SCAddScoreData_Set##Name)(RequireHandle("SCAddScoreData." #Name), v);             \
    }
// For example, BoardKey here yields BoardKey() and setBoardKey(), which call
// Native_SCAddScoreData_GetBoardKey and Native_SCAddScoreData_SetBoardKey.
HM_SCORE_FIELD(BoardKey, std::uint32_t)
HM_SCORE_FIELD(Value, std::uint32_t)
HM_SCORE_FIELD(NewPosition, std::int32_t)
HM_SCORE_FIELD(OldPosition, std::int32_t)
HM_SCORE_FIELD(TimeStamp, std::uint64_t)
#undef HM_SCORE_FIELD

bool SCAddScoreData::Updated() const {
    // The flags are written out by hand because SCBool needs converting: any nonzero value reads
    // as true, and true is written as 1.
    return QUOR_NATIVE(Native_SCAddScoreData_GetUpdated)(RequireHandle("SCAddScoreData.Updated")) != 0;
}
void SCAddScoreData::setUpdated(bool v) {
    QUOR_NATIVE(Native_SCAddScoreData_SetUpdated)(RequireHandle("SCAddScoreData.Updated"), v ? 1 : 0);
}
bool SCAddScoreData::IsOk() const {
    return QUOR_NATIVE(Native_SCAddScoreData_GetIsOk)(RequireHandle("SCAddScoreData.IsOk")) != 0;
}
void SCAddScoreData::setIsOk(bool v) { QUOR_NATIVE(Native_SCAddScoreData_SetIsOk)(RequireHandle("SCAddScoreData.IsOk"), v ? 1 : 0); }

} // namespace hm::game

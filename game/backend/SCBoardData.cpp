/*
 * Reads and writes one board through its library handle and fetches its entries as a separate
 * array. RequireHandle runs first in every member here, so a board without a record throws instead
 * of reaching the library.
 */
#include "game/backend/SCBoardData.h"

#include "game/backend/internal/NativeLibrary.h"

namespace hm::game {

// Each call fetches a new copy, so keep the result when looping over it.
DataArray<SCBoardPlayer> SCBoardData::GetPlayerDataCopy() const {
    return DataArray<SCBoardPlayer>(QUOR_NATIVE(Native_SCBoardData_GetPlayers)(RequireHandle("SCBoardData.GetPlayerDataCopy")));
}

// Size, for instance, becomes Size() and setSize(), both reporting as "SCBoardData.Size".
#define HM_BOARD_FIELD(Name, Type)                                                                          \
    Type SCBoardData::Name() const {                                                                        \
        return QUOR_NATIVE(Native_SCBoardData_Get##Name)(RequireHandle("SCBoardData." #Name));               \
    }                                                                                                       \
    void SCBoardData::set##Name(Type v) { QUOR_NATIVE(Native_SCBoardData_Set##Name)(RequireHandle("SCBoardData." #Name), v); }
HM_BOARD_FIELD(BoardKey, std::uint32_t)
HM_BOARD_FIELD(Size, std::uint32_t)
HM_BOARD_FIELD(Direction, std::uint8_t)
#undef HM_BOARD_FIELD

} // namespace hm::game

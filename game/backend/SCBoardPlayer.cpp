/*
 * Generates the accessors of a board entry, all of them numbers passed straight to and from the
 * native library.
 */
#include "game/backend/SCBoardPlayer.h"

#include "game/backend/internal/NativeLibrary.h"

namespace hm::game {

// The property name is pasted into both the method and the library function, so it must match the
// header's declaration and the library's spelling exactly. The handle check comes before either
// call.
#define HM_BOARD_PLAYER_FIELD(Name, Type)                                                                   \
    Type SCBoardPlayer::Name() const {                                                                      \
        return QUOR_NATIVE(Native_SCBoardPlayer_Get##Name)(RequireHandle("SCBoardPlayer." #Name));           \
    }                                                                                                       \
    void SCBoardPlayer::set##Name(Type v) {                                                                 \
        QUOR_NATIVE(Native_SCBoardPlayer_Set##Name)(RequireHandle("SCBoardPlayer." #Name), v);               \
    }
HM_BOARD_PLAYER_FIELD(AccountId, std::uint32_t)
HM_BOARD_PLAYER_FIELD(Position, std::uint32_t)
HM_BOARD_PLAYER_FIELD(ScoreValue, std::uint32_t)
HM_BOARD_PLAYER_FIELD(TimeStamp, std::uint64_t)
#undef HM_BOARD_PLAYER_FIELD

} // namespace hm::game

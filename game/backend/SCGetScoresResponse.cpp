/*
 * Gives access to one scores answer: its id, and its boards as a copied array. Each board in that
 * array in turn gives its entries through GetPlayerDataCopy.
 */
#include "game/backend/SCGetScoresResponse.h"

#include "game/backend/internal/NativeLibrary.h"

namespace hm::game {

DataArray<SCBoardData> SCGetScoresResponse::GetBoardsCopy() const {
    return DataArray<SCBoardData>(
        QUOR_NATIVE(Native_SCGetScoresResponse_GetBoards)(RequireHandle("SCGetScoresResponse.GetBoardsCopy")));
}

// Match this id with that of the sub-request.
std::uint32_t SCGetScoresResponse::Id() const {
    return QUOR_NATIVE(Native_SCGetScoresResponse_GetId)(RequireHandle("SCGetScoresResponse.Id"));
}
void SCGetScoresResponse::setId(std::uint32_t v) {
    QUOR_NATIVE(Native_SCGetScoresResponse_SetId)(RequireHandle("SCGetScoresResponse.Id"), v);
}

} // namespace hm::game

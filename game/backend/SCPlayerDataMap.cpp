/*
 * Looks up a player by account id in the native map and wraps the returned record.
 */
#include "game/backend/SCPlayerDataMap.h"

#include "game/backend/internal/NativeLibrary.h"

namespace hm::game {

SCPlayerData SCPlayerDataMap::SearchForAccountId(int AccountID) const {
    return SCPlayerData(QUOR_NATIVE(Native_SCUPlayerDataMap_GetCopyWithID)(DangerousGetHandle(), AccountID));
}

} // namespace hm::game

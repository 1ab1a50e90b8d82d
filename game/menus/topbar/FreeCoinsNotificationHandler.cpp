/*
 * Compares the stored claim time with the system clock; without a profile the badge stays off.
 */
#include "game/menus/topbar/FreeCoinsNotificationHandler.h"

#include "game/core/GameData.h"
#include "game/core/Utils.h"

namespace hm::game {

bool FreeCoinsNotificationHandler::IsNotificationActive() {
    GameData* data = GameData::Instance();
    const PlayerData* profile = data ? data->getPlayerData() : nullptr;
    // Strictly less: a claim at 1000 turns the badge on from 87401, not 87400.
    return profile && profile->shopFreeCoinsClaimTimestamp + 86400 < Utils::getSystemTimestamp();
}

} // namespace hm::game

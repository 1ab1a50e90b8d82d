/*
 * Tests the last gem claim against the system clock, taking the waiting time from the shop's video
 * tile so both use one value; no profile means no badge.
 */
#include "game/menus/topbar/FreeGemsNotificationHandler.h"

#include "game/core/GameData.h"
#include "game/core/Utils.h"
#include "game/shop/ShopRewardedVideoTileHandler.h"

namespace hm::game {

bool FreeGemsNotificationHandler::IsNotificationActive() {
    GameData* data = GameData::Instance();
    const PlayerData* profile = data ? data->getPlayerData() : nullptr;
    return profile && profile->shopFreeGemsClaimTimestamp + ShopRewardedVideoTileHandler::FreeCurrencyInterval <
                          Utils::getSystemTimestamp();
}

} // namespace hm::game

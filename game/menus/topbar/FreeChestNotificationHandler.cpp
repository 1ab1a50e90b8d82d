/*
 * Decides whether a chest slot's badge is on: the profile must exist, the badge must not be
 * disabled, the index must fall inside the chest list, and the chest's remaining time must have
 * run out.
 */
#include "game/menus/topbar/FreeChestNotificationHandler.h"

#include "game/core/GameData.h"

namespace hm::game {

bool FreeChestNotificationHandler::IsNotificationActive() {
    GameData* data = GameData::Instance();
    const PlayerData* profile = data ? data->getPlayerData() : nullptr;
    if (!profile || disabledNotification) return false;
    if (FreeChestDataIndex < 0 || FreeChestDataIndex >= static_cast<int>(profile->freeChests.size())) return false;
    if (profile->freeChests[static_cast<std::size_t>(FreeChestDataIndex)].GetRemainingTime() > 0) return false;
    // Asking also switches the image on, whoever asks; switching it off is left to the base
    // update.
    if (GameObject* image = NotificationImage.get(); image && !image->activeSelf()) image->setActive(true);
    return true;
}

} // namespace hm::game

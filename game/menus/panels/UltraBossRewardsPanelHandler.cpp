/*
 * Shows the localised chest line and the 3D chest when the panel is enabled; disabling hides the
 * 3D object, which is switched separately through its own reference.
 */
#include "game/menus/panels/UltraBossRewardsPanelHandler.h"

#include "game/core/Localizer.h"

namespace hm::game {

void UltraBossRewardsPanelHandler::onEnable() {
    if (ChestReward) {
        ChestReward->SetRewardText(Localizer::text("WEAPON_CHEST"));
        ChestReward->gameObject()->setActive(true);
    }
    if (WeaponChest3DPanel) WeaponChest3DPanel->setActive(true);
}

void UltraBossRewardsPanelHandler::onDisable() {
    if (WeaponChest3DPanel) WeaponChest3DPanel->setActive(false);
}

} // namespace hm::game

#pragma once

#include "engine/core/Transform.h"

namespace hm::game {
class ChestOpeningPanelHandler;
class MenuStateManager;
} // namespace hm::game

namespace hm::content {

// The menu's own popups: not enough coins or gems, rate us, the pre-registration reward, the
// subscription claim's place, the hunter-points popup and its button on the home panel, and the
// endless-mode popup; each is handed to the controller.
void buildMenuPopups(Transform* dialogs, Transform* homePanel, game::MenuStateManager* menu,
                     game::ChestOpeningPanelHandler* chestOpening);

// The popup templates made on demand: the campaign-reset compensation and the endless-mode popup.
void registerMenuPopupTemplates();

} // namespace hm::content

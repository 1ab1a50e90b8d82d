#pragma once

#include "engine/core/Transform.h"

namespace hm::game {
class ChestDetailsPanelHandler;
class ChestOpeningPanelHandler;
class MenuStateManager;
} // namespace hm::game

namespace hm::content {

// The faces of the shop strip's real-money offer tiles (special, custom and achievement offers),
// the double-offer popup and the offer popup, and the shop panel's own handler. The strip and its
// tiles must exist (buildShopStrip).
void buildShopOffers(Transform* shopPanel, Transform* dialogs, game::ChestOpeningPanelHandler* chestOpening,
                     game::ChestDetailsPanelHandler* chestDetails, game::MenuStateManager* menu);

} // namespace hm::content

#pragma once

#include <string>

#include "engine/core/Transform.h"

namespace hm::game {
class Chests3DHandler;
class ChestContentPopupHandler;
class ChestDetailsPanelHandler;
class ChestOpeningPanelHandler;
class FreeChestsHandler;
} // namespace hm::game

namespace hm::content {

// The chest-opening panel over a screen-space canvas: the chest models of every known chest, the
// card grid with its coin tile, the tap, skip, continue and another-chest buttons. Built switched off.
game::ChestOpeningPanelHandler* buildChestOpeningPanel(Transform* canvas);
// A view of every listed chest's model (switched off), for panels that show one chest.
game::Chests3DHandler* buildChestsViewer(Transform* parent);

// The chest content popup (what a chest holds, its drop rates, buy or claim), switched off.
game::ChestContentPopupHandler* buildChestContentPopup(Transform* canvas, game::ChestOpeningPanelHandler* opening);

// The shop's two free-chest slots under the shop panel, bound to the handler.
void buildFreeChestSlots(Transform* shopPanel, game::FreeChestsHandler* handler, game::ChestOpeningPanelHandler* opening,
                         game::ChestContentPopupHandler* popup);

// The shop's chest details (contents, the four drop rates, a buy button), switched off; the shop
// strip's chest tile opens it for its chest.
game::ChestDetailsPanelHandler* buildChestDetailsPanel(Transform* canvas, game::ChestOpeningPanelHandler* opening);
void wireShopChestTile(Transform* shopPanel, game::ChestDetailsPanelHandler* details, const std::string& chestName);

} // namespace hm::content

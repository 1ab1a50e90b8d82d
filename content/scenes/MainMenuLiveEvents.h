#pragma once

#include "engine/core/Transform.h"
#include "game/menus/navigation/MenuPanel.h"
#include "game/menus/navigation/MenuPanelsManager.h"
#include "game/progression/chests/ChestOpeningPanelHandler.h"

namespace hm::game {
class LiveEventsPanel;
}

namespace hm::content {

// The live-events screen of the main menu: the paged map of tournament tiles with its dots and
// countdown, the tournament popup with its pages, board, 3D preview and results view, the
// best-players screen, and the event badge on the navigation button.
game::LiveEventsPanel* buildLiveEventsScreens(game::MenuPanel* panel, Transform* dialogs, Transform* navButton,
                                              game::MenuPanelsManager* panels,
                                              game::ChestOpeningPanelHandler* chestOpening);

} // namespace hm::content

#pragma once

namespace hm {
class Transform;
}

namespace hm::game {
class ChestOpeningPanelHandler;
class MenuPanel;
class MenuPanelsManager;
}

namespace hm::content {

// The ranks screen (a menu panel outside the navigation bar, under `panelsRoot`) with its strip,
// help box and the rank-up panel (under `canvas`, below the chest panel that its chests open in).
game::MenuPanel* buildRanksPanel(Transform* panelsRoot, Transform* canvas, game::MenuPanelsManager* panels,
                                 game::ChestOpeningPanelHandler* chestPanel);

// The home screen's rank button, which opens the ranks screen.
void addRankButton(Transform* home, game::MenuPanelsManager* panels, game::MenuPanel* ranksPanel);

} // namespace hm::content

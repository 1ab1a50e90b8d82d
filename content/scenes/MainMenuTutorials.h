#pragma once

#include "engine/core/Transform.h"

namespace hm::game {
class MenuStateManager;
class PopupHandler;
class ChestOpeningPanelHandler;
} // namespace hm::game

namespace hm::content {

// The menu's tutorial overlay and the first-play walks (the two upgrades, the daily reward, the
// minefield), pointed at the menu's own controls and handed to the controller's start-up chain.
// Built last, once every screen they walk through stands.
void buildMainMenuTutorials(game::MenuStateManager* state, Transform* shopPanel, game::PopupHandler* dialog,
                            game::ChestOpeningPanelHandler* chestOpening);

} // namespace hm::content

#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace hm::game {
class MenuStateManager;
class PopupHandler;
class ChestOpeningPanelHandler;
} // namespace hm::game

namespace hm::content {

// The navigation buttons the walks lead through.
struct MainMenuNavigation {
    GameObject* campaign = nullptr;
    GameObject* characters = nullptr;
    GameObject* gear = nullptr;
    GameObject* shop = nullptr;
    // The menu's canvas: the panels the walks point into are found below it (the scene is not
    // loaded yet while it is built, so the scene-wide searches see none of it).
    Transform* root = nullptr;
};

// The menu's tutorial overlay and the first-play walks (the two upgrades, the daily reward, the
// minefield), pointed at the menu's own controls and handed to the controller's start-up chain.
// Built last, once every screen they walk through stands.
void buildMainMenuTutorials(game::MenuStateManager* state, const MainMenuNavigation& nav, Transform* shopPanel,
                            game::PopupHandler* dialog, game::ChestOpeningPanelHandler* chestOpening);

} // namespace hm::content

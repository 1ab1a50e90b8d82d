#pragma once

namespace hm {
class GameObject;
}

namespace hm::game {
class ChestOpeningPanelHandler;
class LiveEventsPanel;
class MenuPanel;
class MenuStateManager;
class TutorialManager;
}

namespace hm::content {

// What the menu's panel walks point at.
struct MainMenuPanelTutorialTargets {
    game::MenuStateManager* menu = nullptr;
    GameObject* liveEventsNavigationButton = nullptr;
    game::LiveEventsPanel* liveEventsPanel = nullptr;
    game::ChestOpeningPanelHandler* chestOpening = nullptr;
    // The ranks screen (its RanksProgressionPanelHandler sits on the panel's object).
    game::MenuPanel* ranksPanel = nullptr;
};

// The tutorial overlay of the main menu: above every menu canvas and popup, with the hand on a
// canvas of its own above whatever a walk lifts. Built once; a later call returns the same one.
game::TutorialManager* mainMenuTutorialOverlay();

// The walks of the menu's panels on that overlay: the two live-event walks (the first started by
// the menu's start-up chain, the second by the events panel), the walk of the first chest opened
// in the menu and the walk of the ranks screen.
void buildMainMenuPanelTutorials(const MainMenuPanelTutorialTargets& targets);

} // namespace hm::content

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/menus/navigation/MenuPanel.h"

namespace hm::game {

// Shows one panel of the main menu and hides the others. Every way of changing panels (the
// navigation bar, the back key, the shop entry points, deep links) comes through ChangeActivePanel.
class MenuPanelsManager : public Behaviour {
    HM_COMPONENT(MenuPanelsManager)

public:
    std::vector<Ref<MenuPanel>> MenuPanels;
    Ref<MenuPanel> InitialMenuPanel;
    // Raised after a switch to another panel (never for the first panel or the same one again).
    Event<MenuPanel*> ActivePanelChanged;

    MenuPanel* currentActivePanel() const { return _currentActivePanel.get(); }

    // A switch to another panel also ends the menu's popup queue: a popup that waited for the store
    // must not land on a panel the player chose meanwhile. The breadcrumb and crash key are written
    // for every call, so a crash report names the panel even when the player tapped it twice.
    void ChangeActivePanel(MenuPanel* activePanel);

protected:
    void start() override;
    bool usesFrameUpdates() const override { return false; }

private:
    Ref<MenuPanel> _currentActivePanel;
};

} // namespace hm::game

/*
 * Keeps track of the current panel and carries out a switch in a fixed order: stop the popup
 * queue, hide the others, reset the top bar values, show the new panel, then notify listeners.
 */
#include "game/menus/navigation/MenuPanelsManager.h"

#include "engine/app/Debug.h"
#include "game/core/GameData.h"
#include "game/menus/MenuStateManager.h"
#include "game/services/CrashlyticsHelper.h"

namespace hm::game {

void MenuPanelsManager::start() {
    _currentActivePanel = InitialMenuPanel;
    if (MenuPanel* initial = InitialMenuPanel.get()) initial->ShowWithoutAnimation();
    if (GameData* data = GameData::Instance()) data->FadeInGlobalVolume();
}

void MenuPanelsManager::ChangeActivePanel(MenuPanel* activePanel) {
    if (!activePanel) {
        Debug::logError("MenuPanelsManager.ChangeActivePanel: no panel to show");
        return;
    }
    if (activePanel != _currentActivePanel.get()) {
        if (MenuStateManager* menu = MenuStateManager::Instance()) menu->stopPopupsQueue();
        // Hiding comes before showing: an object listed by both the old and the new panel then
        // ends up active, while the reverse order would switch it off.
        for (const Ref<MenuPanel>& panel : MenuPanels)
            if (MenuPanel* p = panel.get(); p && p != activePanel) p->Hide();
        if (GameData* data = GameData::Instance()) {
            data->setTopBarUpgradedXp(0);
            data->setTopBarAfterClosedUpgrade();
        }
        activePanel->Show();
        _currentActivePanel = activePanel;
        // Raised after the current panel is updated, so listeners see currentActivePanel() agree
        // with the argument.
        ActivePanelChanged.invoke(activePanel);
    }
    const std::string name = activePanel->gameObject()->name();
    CrashlyticsHelper::Log("Player navigates to " + name);
    CrashlyticsHelper::SetKeyValue("Active_Panel", name);
}

} // namespace hm::game

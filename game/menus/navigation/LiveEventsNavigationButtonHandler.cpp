/*
 * Compares the player's level with the level GameData asks for and either forwards a tap to
 * m_OnClick or opens the help bubble. The threshold and the texts are set once in start, while the
 * player's level is read again on every tap. While enabled, it also listens for panel changes to
 * put the bubble away.
 */
#include "game/menus/navigation/LiveEventsNavigationButtonHandler.h"

#include "engine/text/Format.h"
#include "game/core/GameData.h"
#include "game/core/Localizer.h"
#include "game/services/SWRVE.h"

namespace hm::game {

void LiveEventsNavigationButtonHandler::awake() {
    registerMessage("OnNavigationButtonClick", [this](const std::string&) { OnNavigationButtonClick(); });
}

void LiveEventsNavigationButtonHandler::start() {
    GameData* data = GameData::Instance();
    if (data) minimumPlayerLevelForEvents = data->GetMinimumLevelForEvents();
    // Without game data the lock is shown.
    if (GameObject* lock = lockIcon.get()) lock->setActive(!data || data->getPlayerLevel() < minimumPlayerLevelForEvents);
    // Zero or less means there is no level to name, so the texts stay untouched.
    if (minimumPlayerLevelForEvents <= 0) return;
    const std::string level = std::to_string(minimumPlayerLevelForEvents);
    if (Text* description = RankRequirementDescription.get())
        description->setText(Format::format(Localizer::text("REACH_LEVEL_TO_UNLOCK_EVENTS"), level));
    if (Text* icon = RankRequirementIconTextRef.get()) icon->setText(level);
}

void LiveEventsNavigationButtonHandler::onEnable() {
    if (::hm::game::MenuPanelsManager* manager = MenuPanelsManager.get()) {
        manager->ActivePanelChanged.add(this, &LiveEventsNavigationButtonHandler::onActivePanelChanged);
        // The public field may be reassigned while this is enabled, so onDisable unsubscribes from
        // the manager remembered here.
        _subscribedTo = manager;
    }
}

void LiveEventsNavigationButtonHandler::onDisable() {
    if (::hm::game::MenuPanelsManager* manager = _subscribedTo.get())
        manager->ActivePanelChanged.remove(this, &LiveEventsNavigationButtonHandler::onActivePanelChanged);
    _subscribedTo = Ref<::hm::game::MenuPanelsManager>();
}

void LiveEventsNavigationButtonHandler::OnNavigationButtonClick() {
    GameData* data = GameData::Instance();
    const int level = data ? data->getPlayerLevel() : 0;
    // Reaching the level is enough: with a minimum of 5, level 5 passes and level 4 gets the
    // bubble.
    if (level >= minimumPlayerLevelForEvents) {
        m_OnClick.invoke();
        return;
    }
    if (HelpBoxHandler* bubble = LockedSectionHelpBox.get()) {
        // onActivePanelChanged leaves the bubble inactive, so it is activated before Show.
        bubble->gameObject()->setActive(true);
        bubble->Show();
    }
    SWRVE::SendEvent("menu.clickLockedEvents");
}

void LiveEventsNavigationButtonHandler::onActivePanelChanged(::hm::game::MenuPanel*) {
    if (HelpBoxHandler* bubble = LockedSectionHelpBox.get()) bubble->gameObject()->setActive(false);
}

} // namespace hm::game

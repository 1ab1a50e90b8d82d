#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/menus/navigation/MenuPanelsManager.h"
#include "game/menus/widgets/HelpBoxHandler.h"

namespace hm::game {

// Guards the live-events button of the navigation bar: below the level that unlocks live events a
// tap opens a bubble that names that level instead of switching panels.
class LiveEventsNavigationButtonHandler : public Behaviour {
    HM_COMPONENT(LiveEventsNavigationButtonHandler)

public:
    Ref<HelpBoxHandler> LockedSectionHelpBox;
    Ref<Text> RankRequirementDescription;
    Ref<Text> RankRequirementIconTextRef;
    Ref<::hm::game::MenuPanelsManager> MenuPanelsManager;
    // The lock on the button, shown while the player is below the level.
    Ref<GameObject> lockIcon;
    int minimumPlayerLevelForEvents = -1;
    // What the button does once live events are unlocked.
    UiEvent<> m_OnClick;

    void OnNavigationButtonClick();

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void onActivePanelChanged(::hm::game::MenuPanel* panel);

    Ref<::hm::game::MenuPanelsManager> _subscribedTo;
};

} // namespace hm::game

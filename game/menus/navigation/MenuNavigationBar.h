#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/navigation/NavigationButton.h"
#include "game/progression/SkillsNotificationHandler.h"

namespace hm::game {

// The main menu's navigation bar: a highlight ribbon slides under the active button, whose icon
// lights up, and the upgrade badges on the buttons are kept up to date.
class MenuNavigationBar : public Behaviour {
    HM_COMPONENT(MenuNavigationBar)

public:
    static constexpr float kRibbonSeconds = 0.25f;

    // The first is the home button.
    std::vector<Ref<NavigationButton>> NavigationButtons;
    Ref<RectTransform> Ribbon;
    std::vector<Ref<SkillsNotificationHandler>> NotificationHandlers;
    bool vertical = true;
    bool horizontal = false;

    NavigationButton* currentActiveButton() const { return _currentActiveButton.get(); }

    void ChangeActiveButton(NavigationButton* navigationButton);
    void HideActiveButtonHighlight();
    void ScheduleUpdateNotifications(float timeInSeconds);
    void UpdateNotificationsStatus();

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    bool usesFrameUpdates() const override { return false; }

private:
    void switchTo(NavigationButton* button);
    void placeRibbon(float value);

    Ref<NavigationButton> _currentActiveButton;
    bool _subscribed = false;
};

} // namespace hm::game

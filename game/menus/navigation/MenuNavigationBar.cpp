/*
 * Tracks the active navigation button, moves the ribbon to it and swaps the icon highlights.
 * Requests come in through ChangeActiveButton, which filters out null and the current button
 * before switchTo does the work. Separately, GameData's token and skill events, or a delayed
 * invoke, refresh the notification handlers.
 */
#include "game/menus/navigation/MenuNavigationBar.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenPackage.h"
#include "game/core/GameData.h"
#include "game/progression/SkillsNotificationHandler.h"

namespace hm::game {

void MenuNavigationBar::awake() {
    // The name must match the one ScheduleUpdateNotifications passes to invoke.
    registerInvokable("UpdateNotificationsStatus", [this] { UpdateNotificationsStatus(); });
}

void MenuNavigationBar::start() {
    // Cleared first, or ChangeActiveButton could take the first button for the current one and
    // return early.
    _currentActiveButton = Ref<NavigationButton>();
    NavigationButton* first = NavigationButtons.empty() ? nullptr : NavigationButtons.front().get();
    // A vertical bar only records its first button and leaves the ribbon where it is; otherwise
    // the ribbon slides there too.
    if (vertical) _currentActiveButton = first;
    else ChangeActiveButton(first);
    if (NavigationButton* active = _currentActiveButton.get()) active->Colorize(true);
}

void MenuNavigationBar::onEnable() {
    GameData* data = GameData::Instance();
    // The flag keeps add and remove paired: if GameData was absent on enable, onDisable has
    // nothing to remove.
    if (!data || _subscribed) return;
    data->TokensAdded.add(this, &MenuNavigationBar::UpdateNotificationsStatus);
    data->SkillUpgraded.add(this, &MenuNavigationBar::UpdateNotificationsStatus);
    _subscribed = true;
}

void MenuNavigationBar::onDisable() {
    GameData* data = GameData::Instance();
    if (!data || !_subscribed) return;
    data->TokensAdded.remove(this, &MenuNavigationBar::UpdateNotificationsStatus);
    data->SkillUpgraded.remove(this, &MenuNavigationBar::UpdateNotificationsStatus);
    _subscribed = false;
}

void MenuNavigationBar::ChangeActiveButton(NavigationButton* navigationButton) {
    // Comes before the early return because HideActiveButtonHighlight may have switched the ribbon
    // off while the button stayed current.
    if (RectTransform* ribbon = Ribbon.get()) ribbon->gameObject()->setActive(true);
    if (!navigationButton || navigationButton == _currentActiveButton.get()) return;
    switchTo(navigationButton);
}

void MenuNavigationBar::placeRibbon(float value) {
    RectTransform* ribbon = Ribbon.get();
    if (!ribbon) return;
    if (vertical) ribbon->setLocalPosition(Vector3(0, value, 0));
    // With both flags set this second placement wins, which agrees with switchTo picking x
    // whenever horizontal is set. The other axes are reset to 0.
    if (horizontal) ribbon->setLocalPosition(Vector3(value, 0, 0));
}

void MenuNavigationBar::switchTo(NavigationButton* button) {
    bool listed = false;
    // The ribbon moves only for a button in the list; another button still lights up and becomes
    // current.
    for (const Ref<NavigationButton>& entry : NavigationButtons) listed = listed || entry.get() == button;
    RectTransform* ribbon = Ribbon.get();
    if (listed && ribbon) {
        const Vector3 target = button->transform()->localPosition();
        const Vector3 from = ribbon->localPosition();
        const float end = horizontal ? target.x : target.y;
        const float start = horizontal ? from.x : from.y;
        // Slides are targeted at the bar's own transform, so this stops an unfinished one before
        // it can compete for the ribbon.
        tween::Tweens::kill(transform());
        Ref<MenuNavigationBar> self(this);
        tween::Tweens::to<float>(
            [self](const float& value) {
                if (MenuNavigationBar* bar = self.get()) bar->placeRibbon(value);
            },
            start, end, kRibbonSeconds)
            ->SetEase(tween::Ease::OutBack)
            ->SetTarget(transform());
    }
    button->Colorize(true);
    NavigationButton* previous = _currentActiveButton.get();
    // With no current button yet, the first in the list counts as the one to dim.
    if (!previous && !NavigationButtons.empty()) previous = NavigationButtons.front().get();
    if (previous && previous != button) previous->Colorize(false);
    _currentActiveButton = button;
}

void MenuNavigationBar::HideActiveButtonHighlight() {
    if (NavigationButton* active = _currentActiveButton.get()) active->Colorize(false);
    if (RectTransform* ribbon = Ribbon.get()) ribbon->gameObject()->setActive(false);
}

void MenuNavigationBar::ScheduleUpdateNotifications(float timeInSeconds) {
    invoke("UpdateNotificationsStatus", timeInSeconds);
}

void MenuNavigationBar::UpdateNotificationsStatus() {
    for (const Ref<SkillsNotificationHandler>& handler : NotificationHandlers)
        if (SkillsNotificationHandler* h = handler.get()) h->UpdateNotificationStatus();
}

} // namespace hm::game

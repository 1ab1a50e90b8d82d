#include "game/menus/widgets/DelayedButton.h"

#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"

namespace hm::game {

void DelayedButton::onPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (_pendingClick.isRunning()) return;
    _sanityCheck = Time::unscaledTime();
    _pendingClick = startCoroutine(delayedClick());
    // The press sound and animation join here once the button's sound and tween components exist;
    // they play only for an interactable button.
}

Coroutine DelayedButton::delayedClick() {
    co_await waitForSecondsRealtime(pressDelay);
    _pendingClick = {};
    // Fires only while the button is active, enabled and interactable.
    click();
}

void DelayedButton::update() {
    if (_pendingClick.isRunning() && Time::unscaledTime() - _sanityCheck > 5.0f * pressDelay) dropPendingClick();
}

void DelayedButton::onDisable() {
    dropPendingClick();
    Button::onDisable();
}

void DelayedButton::dropPendingClick() {
    if (_pendingClick) stopCoroutine(_pendingClick);
    _pendingClick = {};
}

} // namespace hm::game

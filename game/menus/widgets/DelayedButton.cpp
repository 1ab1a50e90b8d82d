/*
 * Holds a left click back for pressDelay seconds of real time, so that the sound and the press
 * animation are noticed before click() fires. _pendingClick lets one click wait at a time; further
 * clicks are ignored until it fires or is dropped.
 */
#include "game/menus/widgets/DelayedButton.h"

#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "game/menus/widgets/ButtonTween.h"
#include "game/presentation/ButtonSound.h"

namespace hm::game {

void DelayedButton::start() {
    Button::start();
    _buttonSound = getComponent<ButtonSound>();
    _buttonTween = getComponent<ButtonTween>();
    // With the tween's defaults this is (0.15 + 0.15) * 0.5 = 0.15 seconds, the moment the target
    // is smallest.
    if (ButtonTween* tween = _buttonTween.get()) pressDelay = (tween->tweenTime + tween->tweenTime) * tween->tweenWait;
}

void DelayedButton::onPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (_pendingClick.isRunning()) return;
    _sanityCheck = Time::unscaledTime();
    _pendingClick = startCoroutine(delayedClick());
    // Checked after the wait has begun: a click on a non-interactable button gets no sound or
    // animation, but still fires if the button is interactable when the delay ends.
    if (!isInteractable()) return;
    if (ButtonSound* sound = _buttonSound.get()) sound->playSound();
    if (ButtonTween* tween = _buttonTween.get()) tween->tweenButton();
}

Coroutine DelayedButton::delayedClick() {
    co_await waitForSecondsRealtime(pressDelay);
    // Cleared before click(), so that a handler disabling this button does not make onDisable()
    // stop the coroutine it is running in.
    _pendingClick = {};
    // Fires only while the button is active, enabled and interactable.
    click();
}

void DelayedButton::update() {
    // Drops a click that is badly overdue: with a delay of 0.15, after more than 0.75 seconds.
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

/*
 * Switches one overlay object on and off and keeps a countdown coroutine that switches it off
 * again. Show and Hide both go through stopAutoHide, so an old countdown never outlives either
 * call.
 */
#include "game/menus/fades/AdFadeManager.h"

#include "game/core/PersistentInstance.h"

namespace hm::game {

namespace {
Ref<AdFadeManager>& instanceSlot() {
    static Ref<AdFadeManager> slot;
    return slot;
}
} // namespace

AdFadeManager* AdFadeManager::Instance() { return instanceSlot().get(); }

void AdFadeManager::awake() { _isInstance = claimPersistentInstance(instanceSlot(), this); }

void AdFadeManager::onDestroy() {
    // An object that did not claim the slot must leave the holder's reference alone.
    if (_isInstance && instanceSlot().get() == this) instanceSlot() = Ref<AdFadeManager>();
}

void AdFadeManager::stopAutoHide() {
    if (_autoHide.isRunning()) stopCoroutine(_autoHide);
    _autoHide = CoroutineHandle();
}

void AdFadeManager::Show() {
    GameObject* fade = Fade.get();
    if (!fade) return;
    fade->setActive(true);
    stopAutoHide();
    _autoHide = startCoroutine(autoHide(SecondsToAutoDisable));
}

void AdFadeManager::Hide() {
    stopAutoHide();
    if (GameObject* fade = Fade.get()) fade->setActive(false);
}

bool AdFadeManager::isShown() const {
    GameObject* fade = Fade.get();
    return fade && fade->activeSelf();
}

Coroutine AdFadeManager::autoHide(float seconds) {
    co_await waitForSecondsRealtime(seconds);
    // The handle is dropped first, so that stopAutoHide inside Hide does not stop the coroutine
    // that is running this code.
    _autoHide = CoroutineHandle();
    Hide();
}

} // namespace hm::game

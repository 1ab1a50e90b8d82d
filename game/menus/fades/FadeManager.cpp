/*
 * Publishes one FadeManager through a static slot: awake claims it, Instance reads it, and
 * onDestroy empties it only while it still points to this object.
 */
#include "game/menus/fades/FadeManager.h"

#include "game/core/PersistentInstance.h"

namespace hm::game {

namespace {
Ref<FadeManager>& instanceSlot() {
    static Ref<FadeManager> slot;
    return slot;
}
} // namespace

FadeManager* FadeManager::Instance() { return instanceSlot().get(); }

void FadeManager::awake() { _isInstance = claimPersistentInstance(instanceSlot(), this); }

void FadeManager::onDestroy() {
    if (_isInstance && instanceSlot().get() == this) instanceSlot() = Ref<FadeManager>();
}

} // namespace hm::game

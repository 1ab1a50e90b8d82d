#include "game/services/PushNotificationsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/core/PersistentInstance.h"

namespace hm::game {

namespace {
Ref<PushNotificationsManager> g_instance;
}

PushNotificationsManager* PushNotificationsManager::Instance() { return g_instance.get(); }

void PushNotificationsManager::awake() {
    if (!claimPersistentInstance(g_instance, this)) return;
}

void PushNotificationsManager::onDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

} // namespace hm::game

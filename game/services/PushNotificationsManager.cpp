#include "game/services/PushNotificationsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace hm::game {

namespace {
Ref<PushNotificationsManager> g_instance;
}

PushNotificationsManager* PushNotificationsManager::Instance() { return g_instance.get(); }

void PushNotificationsManager::awake() {
    if (g_instance && g_instance.get() != this) {
        destroy(gameObject());
        return;
    }
    g_instance = this;
    dontDestroyOnLoad(gameObject());
}

void PushNotificationsManager::onDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

} // namespace hm::game

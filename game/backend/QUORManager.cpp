#include "game/backend/QUORManager.h"

#include "engine/core/Engine.h"

namespace hm::game {

namespace {
Ref<QUORManager> g_instance;
}

QUORManager* QUORManager::Instance() { return g_instance.get(); }

std::string QUORManager::GetRuntimeCountryCode() { return {}; }

void QUORManager::awake() {
    if (g_instance && g_instance.get() != this) {
        destroy(gameObject());
        return;
    }
    g_instance = this;
    dontDestroyOnLoad(gameObject());
}

void QUORManager::onDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

} // namespace hm::game

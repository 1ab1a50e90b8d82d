/*
 * Keeps one persistent popup and ties its canvas to the SDK's message listener.
 */
#include "game/services/SwrvePopup.h"

#include <memory>

#include "engine/core/Engine.h"
#include "game/core/PersistentInstance.h"
#include "game/services/SwrveMessageListener.h"
#include "platform/analytics/AnalyticsSDK.h"

namespace hm::game {

namespace {
Ref<SwrvePopup> g_instance;
}

SwrvePopup* SwrvePopup::Instance() { return g_instance.get(); }

void SwrvePopup::awake() {
    if (!claimPersistentInstance(g_instance, this)) return;
}

void SwrvePopup::start() {
    // A copy that does not hold the instance must not replace the global listener with one for its
    // own canvas. The canvas is hidden even when there is no SDK.
    if (g_instance.get() != this) return;
    if (auto* sdk = platform::AnalyticsSDK::instance())
        sdk->setGlobalMessageListener(std::make_shared<SwrveMessageListener>(canvas.get()));
    if (GameObject* c = canvas.get()) c->setActive(false);
}

void SwrvePopup::onDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

} // namespace hm::game

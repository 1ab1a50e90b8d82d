#include "game/liveevents/LiveEventModeController.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace hm::game {

namespace {
Ref<LiveEventModeController> g_instance;
} // namespace

LiveEventModeController* LiveEventModeController::Instance() {
    if (!g_instance) g_instance = findObjectOfType<LiveEventModeController>(true);
    return g_instance.get();
}

} // namespace hm::game

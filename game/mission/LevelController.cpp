#include "game/mission/LevelController.h"

#include "engine/core/Engine.h"

namespace hm::game {

namespace {
Ref<LevelController> g_cached;
} // namespace

LevelController* LevelController::Instance() {
    // Cached by Ref: a coordinator destroyed with its scene reads as gone and the next scene's is found.
    if (!g_cached) g_cached = findObjectOfType<LevelController>(true);
    return g_cached.get();
}

} // namespace hm::game

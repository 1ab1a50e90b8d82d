#include "game/enemies/GhostController.h"

#include "engine/core/Engine.h"

namespace hm::game {

namespace {
Ref<GhostController> g_instance;
} // namespace

GhostController* GhostController::Instance() {
    if (!g_instance) g_instance = findObjectOfType<GhostController>(true);
    return g_instance.get();
}

std::vector<GameObject*> GhostController::getSpawnedGhosts() const {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& g : spawnedGhosts)
        if (g) out.push_back(g.get());
    return out;
}

} // namespace hm::game

#include "game/core/RarityConfig.h"

#include "engine/core/SceneManager.h"

namespace hm::game {

void RarityConfig::onCreated() {
    if (!registerAsInstance()) {
        ListConfig::onCreated();
        return;
    }
    SceneManager::activeSceneChanged().add(this, &RarityConfig::onActiveSceneChanged);
    _followsScenes = true;
}

void RarityConfig::start() { updateVariables(); }

void RarityConfig::onDestroy() {
    if (!_followsScenes) return;
    _followsScenes = false;
    // The notification lives with the engine; a handler left behind would outlive this table.
    if (Engine::tryInstance()) SceneManager::activeSceneChanged().removeTarget(this);
}

void RarityConfig::updateVariables() {
    for (RaritySpecs& row : specs) row.updateFromRemote();
}

void RarityConfig::onActiveSceneChanged(Scene, Scene) { updateVariables(); }

} // namespace hm::game

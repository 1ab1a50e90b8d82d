/*
 * Loads the test scene by its fixed name, whichever scene is current.
 */
#include "game/citymap/MapGeneratorDebugUI.h"

#include "engine/core/SceneManager.h"

namespace hm::game {

void MapGeneratorDebugUI::RestartMap() { SceneManager::loadScene(kSceneName); }

} // namespace hm::game

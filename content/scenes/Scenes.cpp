#include "content/scenes/Scenes.h"

#include <string_view>

#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/core/TransitionManager.h"

namespace hm::content {

void registerScenes() {
    // Controls a tutorial lifts over its fade draw in the upper layer.
    Canvas::setSortingLayers({"Default", "IngameTutorial"});
    SceneManager::registerScene(kLoadingScene, [](Scene) { buildLoadingScene(); });
    SceneManager::registerScene(kMainMenuScene, [](Scene) { buildMainMenuScene(); });
    SceneManager::registerScene(kGameScene, [](Scene) { buildGameScene(); });
    // The buffer between two scenes holds nothing: the transition's fade covers the screen.
    static_assert(std::string_view(game::TransitionManager::SCENE_NAME) == kEmptyTransitionScene);
    SceneManager::registerScene(kEmptyTransitionScene, [](Scene) {});
    SceneManager::registerScene(kMapGeneratorTestScene, [](Scene) { buildMapGeneratorTestScene(); });
    SceneManager::registerScene(kAdsTestScene, [](Scene) { buildAdsTestScene(); });
}

} // namespace hm::content

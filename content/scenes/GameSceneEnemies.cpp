#include "content/scenes/GameSceneParts.h"
#include "engine/core/GameObject.h"
#include "game/citymap/MapGenerator.h"
#include "game/enemies/CityEnemySpawner.h"
#include "game/mission/LevelController.h"

namespace hm::content::game_scene {

GameObject* buildCityEnemies(game::LevelController* level, game::MapGenerator* city) {
    GameObject* go = GameObject::create("CityEnemySpawner");
    auto* spawner = go->addComponent<game::CityEnemySpawner>();
    spawner->mapGenerator = city;
    // The coordinator sizes the mission's enemy pools from the city's count, so its enemies are
    // made once, before play.
    if (level) level->cityEnemySpawner = spawner;
    return go;
}

} // namespace hm::content::game_scene

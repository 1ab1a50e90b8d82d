/*
 * Creates the city generator and the storm object for the game scene. Both are only configured
 * here; the city is built later by the generator, and the storm waits until something switches it
 * on.
 */
#include "content/scenes/GameSceneParts.h"
#include "engine/core/GameObject.h"
#include "game/citymap/MapGenerator.h"
#include "game/core/PoolIds.h"
#include "game/presentation/RandomThunderbolts.h"

namespace hm::content::game_scene {

game::MapGenerator* buildCity() {
    // The generator builds the whole city when it wakes, in the scene's first frame.
    auto* generator = GameObject::create("MapGenerator")->addComponent<game::MapGenerator>();
    generator->CampaignPrefabsPath = "City/CampaignMapPrefabs";
    generator->EventPrefabsPath = "City/EventMapPrefabs";
    generator->CampaignMapSettings.setPath("City/CampaignMapSettings");
    generator->EventMapSettings.setPath("City/EventMapSettings");
    return generator;
}

GameObject* buildStormEffects() {
    GameObject* storm = GameObject::create("HeavyRain");
    // Switched off before the component is added, so no thunderbolts start while the scene is
    // being built.
    storm->setActive(false);
    storm->addComponent<game::RandomThunderbolts>()->thunderboltId = game::PoolIds::POOLED_THUNDERBOLT;
    return storm;
}

} // namespace hm::content::game_scene

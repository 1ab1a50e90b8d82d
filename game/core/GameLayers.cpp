/*
 * Gives the game's physics layers their names from one table and sets which layers ignore each
 * other.
 */
#include "game/core/GameLayers.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"

namespace hm::game::GameLayers {

namespace {
struct Named {
    int index;
    const char* name;
};
constexpr Named kNames[] = {
    {TerrainPlane, "TerrainPlane"},
    {Player, "Player"},
    {Enemy, "Enemy"},
    {RobotFriend, "RobotFriend"},
    {InvisibleCollider, "InvisibleCollider"},
    {ColliderPlayerOnly, "ColliderPlayerOnly"},
    {ColliderTerrainOnly, "ColliderTerrainOnly"},
    {OnlyEnemyCollider, "ONLY ENEMY COLLIDER"},
};
} // namespace

void registerNames() {
    // Only a layer whose name is still empty is written, so a name set earlier wins and repeated
    // calls change nothing.
    for (const Named& layer : kNames)
        if (LayerMask::layerToName(layer.index).empty()) LayerMask::setLayerName(layer.index, layer.name);
}

void applyCollisionRules() { Physics::ignoreLayerCollision(LayerMask::kIgnoreRaycast, LayerMask::kIgnoreRaycast); }

} // namespace hm::game::GameLayers

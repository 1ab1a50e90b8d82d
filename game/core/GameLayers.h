#pragma once

namespace hm::game {

// The physics layers the game's code refers to by name. The engine names only its built-in
// layers; these numbers are the game's and never change (templates and merged ground meshes put
// objects on them directly).
namespace GameLayers {
inline constexpr int TerrainPlane = 8;
inline constexpr int Player = 9;
inline constexpr int Enemy = 10;
inline constexpr int RobotFriend = 11;
inline constexpr int InvisibleCollider = 13;
inline constexpr int ColliderPlayerOnly = 14;
inline constexpr int ColliderTerrainOnly = 15;
inline constexpr int OnlyEnemyCollider = 16;

// Names the layers above where nobody named them yet; idempotent.
void registerNames();
// The collision rules of a mission's physics world: objects on "Ignore Raycast" (the projectiles
// and the buildings' see-through triggers) never touch one another, so a shot neither meets the
// other shots of its volley nor ends in a building's fade zone.
void applyCollisionRules();
} // namespace GameLayers

} // namespace hm::game

#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace hm {
class GameObject;
class Transform;
}

namespace hm::game {
class HealthBarElement;
class LevelController;
}

// The pieces the "Game" scene is built from. Each creates its objects in the scene being built.
namespace hm::content::game_scene {

// A flat test ground with a few blocking boxes, on the terrain layer, with a navigation surface
// baked from it when the scene starts.
void buildTestGround();

// The training dummy: a standing target with its own health, a world health bar and damage numbers.
GameObject* buildTestDummy(Transform* hudRoot);

// The heads-up display (counters, the current objective, pause button, the hero's message line) and
// the end, failure and pause screens, wired into the coordinator. `hero` may be null;
// `crystalsInMission` is how many crystals the map hides (the counter shows out of that many).
// The hero's bar and the coordinator's bar templates go under `worldBars`.
void buildMissionHud(game::LevelController* level, Transform* canvas, GameObject* hero, int crystalsInMission,
                     Transform* worldBars);

// A health bar with its number that follows `owner` on screen (a template when `owner` is null).
game::HealthBarElement* worldHealthBar(Transform* parent, const std::string& name, Vector2 size, Color fill,
                                       GameObject* owner);

} // namespace hm::content::game_scene

#pragma once

namespace hm {
class GameObject;
class Transform;
}

namespace hm::game {
class LevelController;
}

// The pieces the "Game" scene is built from. Each creates its objects in the scene being built.
namespace hm::content::game_scene {

// A flat test ground with a few blocking boxes, on the terrain layer, with a navigation surface
// baked from it when the scene starts.
void buildTestGround();

// The heavy-weather object a storm mission switches on: lightning strikes near the hero.
GameObject* buildStormEffects();

// The training dummy: a standing target with its own health, a world health bar and damage numbers.
GameObject* buildTestDummy(Transform* hudRoot);

// The heads-up display (counters, pause button, the hero's message line) and the end, failure and
// pause screens, wired into the coordinator. `hero` may be null.
void buildMissionHud(game::LevelController* level, Transform* canvas, GameObject* hero);

} // namespace hm::content::game_scene

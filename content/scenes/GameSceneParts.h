#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace hm {
class GameObject;
class Transform;
}

namespace hm::game {
class DebugCanvasHandler;
class HealthBarElement;
class LevelController;
class LiveEventModeController;
class MapGenerator;
class MissionController;
class PauseScreenHandler;
class ResultsScreenHandler;
}

// The pieces the "Game" scene is built from. Each creates its objects in the scene being built.
namespace hm::content::game_scene {

// The mission's city: a generator that builds the map from the run's seed, with its navigation
// surface, when the scene wakes. Made after the mission coordinator, which hides the hero the
// generator then places.
game::MapGenerator* buildCity();

// The heavy-weather object a storm mission switches on: lightning strikes near the hero.
GameObject* buildStormEffects();

// The city's standing enemies, planned over the map `city` builds and placed as the hero comes
// near; referenced by the coordinator, whose pool sizing counts them.
GameObject* buildCityEnemies(game::LevelController* level, game::MapGenerator* city);

// The hero's three skill slots (each a SkillSlot with its aimed button) under one base, and the
// action panel that lays them and the aim stick out for the control scheme from its three
// layouts (the movement stick shows in the stick schemes only); the coordinator fills the slots
// from the equipped gear. Build after the sticks.
GameObject* buildSkillSlots(Transform* canvas, GameObject* hero, GameObject* movementStick);

// The allied ghosts' controller with its weapon, skill and armour tables; in some missions a
// beacon calls an ally in soon after the hero lands (the console's "ghost" does it anywhere).
GameObject* buildGhostAllies();

// The training dummy: a standing target with its own health, a world health bar and damage numbers.
GameObject* buildTestDummy(Transform* hudRoot);

// The heads-up display (currency counters, pause button, the hero's message line) and the end,
// failure and pause screens, wired into the coordinator. `hero` may be null. The hero's bar and the
// coordinator's bar templates go under `worldBars`.
void buildMissionHud(game::LevelController* level, Transform* canvas, GameObject* hero, Transform* worldBars);

// A health bar with its number that follows `owner` on screen (a template when `owner` is null).
game::HealthBarElement* worldHealthBar(Transform* parent, const std::string& name, Vector2 size, Color fill,
                                       GameObject* owner);

// The pause button and its overlay, and the end screens (victory panel, success screen, failure
// screen), wired into the coordinator (`level` may be null).
struct EndScreens {
    game::PauseScreenHandler* pause = nullptr;
    game::ResultsScreenHandler* results = nullptr;
};
// The development builds' in-mission debug panel (hidden; the pause screen's debug row opens it).
game::DebugCanvasHandler* buildDebugCanvas(Transform* canvas, game::PauseScreenHandler* pause);
EndScreens buildEndScreens(game::LevelController* level, Transform* canvas);
// The heads-up objects under `canvas` that the end screens hide while they show (call once the
// whole canvas is built).
void hideUnderEndScreens(game::ResultsScreenHandler* results, Transform* canvas);

// The objectives tracker, the mission controller's shared panels (the top counter and the
// objective-complete popup) and the guidance from `hero` to the active objectives.
// The live-event run controller with its HUD layer under `canvas` (the modes' widgets, the centre
// text, the reward banner). Build before the city: the city makes the run's mode under it.
game::LiveEventModeController* buildLiveEventController(Transform* canvas);
// The rest of the run: the end panels over the whole canvas and the arrow to the closest enemy.
void buildLiveEventRunParts(game::LiveEventModeController* controller, Transform* canvas, game::MapGenerator* city);

void buildObjectivePanels(game::MissionController* missions, Transform* canvas, GameObject* hero);

// The lessons of the first missions: the tutorial overlay (fade, hint box), the pointing hand on
// a canvas of its own, the film stripes with their caption, the arrow around the movement stick,
// the hold-the-device picture and the lesson manager with its scripts, wired to the HUD. Build
// once the controls, the HUD and the objective panels exist.
void buildGameplayTutorial(game::LevelController* level, Transform* canvas, GameObject* hero);

} // namespace hm::content::game_scene

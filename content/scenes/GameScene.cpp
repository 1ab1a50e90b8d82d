#include <algorithm>

#include "content/scenes/SceneUi.h"
#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameData.h"
#include "game/core/TransitionManager.h"
#include "game/services/InternetConnectionManager.h"

namespace hm::content {

namespace {

void goToMenu() {
    if (game::TransitionManager* transitions = game::TransitionManager::Instance()) transitions->transitionTo("MainMenu");
}

// Until the results screen books missions: the first mission counts as completed, so the way
// back leads to the main menu instead of into the mission again.
void finishMission() {
    if (game::GameData* gd = game::GameData::Instance()) {
        if (game::PlayerData* profile = gd->getPlayerData())
            profile->highestCompletedLevelIndex = std::max(profile->highestCompletedLevelIndex, 0);
        gd->savePlayerData();
    }
    goToMenu();
}

} // namespace

// Until the mission's own objects arrive: a ground, a stand-in hero, the scene's name and the ways
// back to the menu.
void buildGameScene() {
    ui::cameraAndLight("Game", Color(0.2f, 0.12f, 0.1f, 1));
    ui::coloredPrimitive(PrimitiveType::Plane, "Ground", {0, 0, 0}, {4, 1, 4}, Color(0.35f, 0.4f, 0.33f, 1));
    ui::coloredPrimitive(PrimitiveType::Capsule, "Hero", {0, 1, 0}, {1, 1, 1}, Color(0.85f, 0.2f, 0.15f, 1));
    ui::eventSystem();

    Transform* canvas = ui::canvas("GameCanvas", 0);
    ui::label(ui::place("SceneName", canvas, Vector2(0.5f, 1), Vector2(0, -80), Vector2(900, 90)), "GAME_SCENE_TITLE",
              60, TextAnchor::MiddleCenter, true, ui::kAccent);
    Button* finish = ui::button(ui::place("FinishButton", canvas, Vector2(0.5f, 0), Vector2(-190, 120), Vector2(340, 90)),
                                "MISSION_COMPLETE_BUTTON", true, ui::kAccent);
    finish->onClick.addListener([] { finishMission(); });
    Button* menu = ui::button(ui::place("MenuButton", canvas, Vector2(0.5f, 0), Vector2(190, 120), Vector2(340, 90)),
                              "MAIN_MENU_BUTTON", true, ui::kButton);
    menu->onClick.addListener([] { goToMenu(); });

    // The monitor of the loading scene survives; this copy re-chooses its check period (the
    // in-mission one once the mission coordinator's object is in the scene).
    GameObject::create("InternetConnectionManager")->addComponent<game::InternetConnectionManager>();
}

} // namespace hm::content

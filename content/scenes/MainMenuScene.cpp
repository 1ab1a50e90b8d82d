#include "content/scenes/SceneUi.h"
#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CheckInternetConnection.h"
#include "game/core/TransitionManager.h"
#include "game/services/InternetConnectionManager.h"

namespace hm::content {

namespace {

void goTo(const char* scene) {
    if (game::TransitionManager* transitions = game::TransitionManager::Instance()) transitions->transitionTo(scene);
}

} // namespace

// Until the menu's own screens arrive: the scenery, the scene's name and the way into a mission.
void buildMainMenuScene() {
    ui::cameraAndLight("MainMenu", Color(0.12f, 0.16f, 0.22f, 1));
    ui::coloredPrimitive(PrimitiveType::Plane, "Ground", {0, 0, 0}, {3, 1, 3}, Color(0.25f, 0.28f, 0.3f, 1));
    ui::coloredPrimitive(PrimitiveType::Cube, "Base", {0, 1, 0}, {2, 2, 2}, Color(0.3f, 0.45f, 0.65f, 1));
    ui::eventSystem();

    Transform* canvas = ui::canvas("MainMenuCanvas", 0);
    ui::label(ui::place("SceneName", canvas, Vector2(0.5f, 1), Vector2(0, -80), Vector2(900, 90)), "MAIN_MENU_TITLE",
              60, TextAnchor::MiddleCenter, true, ui::kAccent);
    Button* play = ui::button(ui::place("PlayButton", canvas, Vector2(0.5f, 0), Vector2(0, 120), Vector2(320, 90)),
                              "PLAY", true, ui::kAccent);
    play->onClick.addListener([] { goTo("Game"); });

    Transform* dialogs = ui::canvas("PopupCanvas", 100);
    auto* watcher = GameObject::create("CheckInternetConnection")->addComponent<game::CheckInternetConnection>();
    watcher->noConnectionPopup = ui::popup(dialogs);
    // The monitor of the loading scene survives; this copy only sets the menu's check period.
    GameObject::create("InternetConnectionManager")->addComponent<game::InternetConnectionManager>();
}

} // namespace hm::content

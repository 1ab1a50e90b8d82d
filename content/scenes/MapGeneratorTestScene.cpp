/*
 * Builds a small scene that shows a generated city from straight above, with a button to
 * regenerate it. The builder makes the camera and light, has the city built, and hands the
 * generator to a camera component that reads the map's size once, in its start. The button goes
 * through a debug component on the canvas.
 */
#include "content/scenes/GameSceneParts.h"
#include "content/scenes/SceneUi.h"
#include "content/scenes/Scenes.h"
#include "content/templates/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "game/citymap/MapGenerator.h"
#include "game/citymap/MapGeneratorDebugUI.h"
#include "game/devtools/ConsoleManager.h"

namespace hm::content {

namespace {

// Frames the whole generated city from above once it stands.
class MapOverviewCamera : public Behaviour {
    HM_COMPONENT(MapOverviewCamera)

public:
    // Set right after the component is added, before start() reads it; while empty, the camera
    // stays as it was built.
    Ref<game::MapGenerator> generator;

protected:
    void start() override {
        if (!generator) return;
        const float w = static_cast<float>(generator->mapData.width()) * game::MapGenerator::CellSize;
        const float h = static_cast<float>(generator->mapData.height()) * game::MapGenerator::CellSize;
        // Half the extent, moved 2.5 units towards the origin on both axes: a map 100 units wide
        // gets its centre at x = 47.5.
        const Vector3 centre(w * 0.5f - 2.5f, 0, h * 0.5f - 2.5f);
        Camera* camera = getComponent<Camera>();
        if (camera) {
            camera->orthographic = true;
            // The orthographic size is half the visible height: a map 100 units deep gives 55,
            // which shows 110 units and leaves a margin of 5 at either end.
            camera->orthographicSize = h * 0.5f + 5.0f;
            camera->farClipPlane = 600;
        }
        transform()->setPosition(centre + Vector3(0, 300, 0));
        // The view points straight down, parallel to the usual up vector, so +Z is given as the
        // top of the picture.
        transform()->lookAt(centre, Vector3(0, 0, 1));
    }
    bool usesFrameUpdates() const override { return false; }
};

} // namespace

// The developer scene of the city generator: a city from a fresh seed seen from above, and a
// button that builds another.
void buildMapGeneratorTestScene() {
    registerTemplates();
    game::ConsoleManager::create();
    GameObject* cameraGo = GameObject::create("MapCamera");
    cameraGo->setTag("MainCamera");
    auto* camera = cameraGo->addComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.12f, 0.1f, 0.12f, 1);
    GameObject* sun = GameObject::create("MapLight");
    sun->addComponent<Light>();
    sun->transform()->setRotation(Quaternion::euler(55, -30, 0));
    game::MapGenerator* generator = game_scene::buildCity();
    cameraGo->addComponent<MapOverviewCamera>()->generator = generator;

    ui::eventSystem();
    Transform* canvas = ui::canvas("MapGeneratorCanvas", 0);
    auto* debug = canvas->gameObject()->addComponent<game::MapGeneratorDebugUI>();
    Button* restart = ui::button(ui::place("RestartMapButton", canvas, Vector2(1, 1), Vector2(-170, -50), Vector2(300, 64)),
                                 "MAPGENERATOR_RESTART", true, ui::kAccent);
    // The listener holds a Ref and tests it, so a click after the debug component is gone does
    // nothing.
    Ref<game::MapGeneratorDebugUI> ref(debug);
    restart->onClick.addListener([ref] {
        if (ref) ref->RestartMap();
    });
}

} // namespace hm::content

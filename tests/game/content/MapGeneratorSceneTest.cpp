/*
 * Loads the map generator scene, checks that a city was built, then presses the scene's restart
 * button from within a frame and expects a different generator with a map of its own.
 */
#include <gtest/gtest.h>

#include "content/scenes/Scenes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/citymap/MapGenerator.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

class MapGeneratorScene : public test::EngineFixture {};

// Presses a button from inside a frame, the way the UI pass delivers a tap.
class Presser : public Behaviour {
    HM_COMPONENT(Presser)

public:
    Ref<Button> button;

protected:
    void update() override {
        if (Button* b = button.get()) {
            // Cleared before the click, so the press happens once and this component is not
            // touched after a click that reloads the scene.
            button = nullptr;
            b->click();
        }
    }
};

TEST_F(MapGeneratorScene, ShowsACityAndItsButtonBuildsAnother) {
    content::registerScenes();
    SceneManager::loadScene(content::kMapGeneratorTestScene);
    stepFrames(2);
    // Held as a Ref because it has to read as false once the reload destroys the generator, which
    // a raw pointer could not show.
    Ref<MapGenerator> first = findObjectOfType<MapGenerator>();
    ASSERT_TRUE(first);
    EXPECT_GT(first->mapData.width(), 0);
    GameObject* button = GameObject::find("RestartMapButton");
    ASSERT_NE(button, nullptr);
    GameObject::create("Presser")->addComponent<Presser>()->button = button->getComponent<Button>();
    stepFrames(2);
    EXPECT_FALSE(first) << "the scene was loaded afresh";
    MapGenerator* second = findObjectOfType<MapGenerator>();
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->mapData.width(), 0);
}

} // namespace
} // namespace hm::game

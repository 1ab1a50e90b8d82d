// What the player sees: a city building standing between the play camera and the hero turns
// see-through, so the hero shows through it. Rendered through the real OpenGL back end offscreen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/templates/Templates.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"
#include "game/mission/AlphaFadeTrigger.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// Renders the scene into a small window and judges it by the colour of a single pixel, the one
// where the hero stands.
class BuildingFadeView : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Has to be set before Window::open for the driver choice to count. The last argument, 0,
        // keeps a value that the environment already holds.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowOptions o;
        o.width = 320;
        o.height = 180;
        o.vsync = false;
        // The skip returns from SetUp, so the templates are not registered and the test body does
        // not run, but TearDown still does.
        if (!Window::open(o)) GTEST_SKIP() << "No OpenGL context can be made here";
        content::registerTemplates();
    }
    void TearDown() override {
        // player is static and would otherwise keep pointing at this test's hero after the engine
        // fixture is torn down.
        AlphaFadeTrigger::player = nullptr;
        Window::close();
        EngineFixture::TearDown();
        Screen::resetForTests();
    }

    // How blue the frame is where the hero stands.
    float heroBlueness(Vector3 heroPoint, const Camera* cam) {
        PixelImage img;
        EXPECT_TRUE(engine->service<RenderSystem>().readFrame(img));
        const Vector3 s = cam->worldToScreenPoint(heroPoint);
        // Screen points count y from the bottom and image rows from the top: with 180 rows, screen
        // y 0 is row 179.
        const int x = static_cast<int>(s.x), y = img.height - 1 - static_cast<int>(s.y);
        const Color32 c = img.pixel(x, y);
        // Grey scores 0 because its channels are equal, and pure blue scores 255, so a lighter or
        // darker grey does not pass for the hero.
        return static_cast<float>(c.b) - 0.5f * static_cast<float>(c.r + c.g);
    }
};

TEST_F(BuildingFadeView, TheHeroShowsThroughABuildingInFrontOfHim) {
    GameObject* camGo = GameObject::create("Main Camera");
    camGo->setTag("MainCamera");
    auto* cam = camGo->addComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.3f, 0.3f, 0.3f, 1);
    // The play camera's offset from the hero.
    camGo->transform()->setPosition(Vector3(-10, 12, -10));
    camGo->transform()->lookAt(Vector3(0, 1, 0));
    GameObject::create("Sun")->addComponent<Light>()->transform()->setRotation(Quaternion::euler(50, -30, 0));

    GameObject* hero = GameObject::createPrimitive(PrimitiveType::Capsule);
    hero->setName("Hero");
    hero->setTag("Player");
    hero->transform()->setPosition(Vector3(0, 1, 0));
    hero->getComponent<MeshRenderer>()->material()->setColor(Color(0.1f, 0.3f, 1.0f, 1));
    if (!hero->getComponent<Collider>()) hero->addComponent<CapsuleCollider>();
    // Kinematic, so the hero stays at the point being sampled although the scene has no floor.
    hero->addComponent<Rigidbody>()->setIsKinematic(true);
    AlphaFadeTrigger::player = hero;

    GameObject* office = Resources::loadTemplate("City/Buildings/House");
    ASSERT_NE(office, nullptr);
    // The sight line from the camera at (-10, 12, -10) to the hero passes x = z = -5.5 at a height
    // of about 7 and drops from there, so the house stands across it.
    GameObject* placed = instantiate(office, Vector3(-5.5f, 0, -5.5f), Quaternion::identity());
    AlphaFadeTrigger* fade = placed->getComponentInChildren<AlphaFadeTrigger>();
    ASSERT_NE(fade, nullptr);

    stepFrames(2);
    const Vector3 chest(0, 1, 0);
    // Taken after two frames, when the fade has hardly begun and the building still looks solid.
    // The second sample follows one second later, with alpha settled at 0.25.
    const float hidden = heroBlueness(chest, cam);
    if (std::getenv("HM_VIEW_SHOTS")) engine->service<RenderSystem>().writeScreenshot("/tmp/fade-before.png");
    stepSeconds(1.0f);
    if (std::getenv("HM_VIEW_SHOTS")) engine->service<RenderSystem>().writeScreenshot("/tmp/fade-after.png");
    const float shown = heroBlueness(chest, cam);
    EXPECT_FLOAT_EQ(fade->currentAlphaValue, 0.25f);
    // Behind the solid building the hero's blue cannot be seen; through the faded one it can.
    EXPECT_LT(hidden, 35.0f);
    EXPECT_GT(shown, hidden + 25.0f);
}

} // namespace
} // namespace hm::game

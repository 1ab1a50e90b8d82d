/*
 * Checks that CameraMain hands out the camera tagged as main, across duplicate components, scene
 * loads and a destroyed camera. Each test makes tagged cameras with distinct names, adds the
 * component to a separate object and compares what the static accessors return.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/mission/CameraMain.h"
#include "tests/support/EngineFixture.h"

namespace hm::game {
namespace {

// The tag is set before the camera is attached, so the Camera is never on an untagged object.
Camera* makeMainCamera(const std::string& name) {
    GameObject* go = GameObject::create(name);
    go->setTag("MainCamera");
    return go->addComponent<Camera>();
}

class CameraMainTest : public hm::test::EngineFixture {};

TEST_F(CameraMainTest, CachesTheMainCameraAndKeepsTheFirstComponentOnly) {
    Camera* cam = makeMainCamera("Camera");
    GameObject* first = GameObject::create("CameraMain");
    auto* keeper = first->addComponent<CameraMain>();
    EXPECT_EQ(CameraMain::main(), cam);
    EXPECT_EQ(CameraMain::instance(), keeper);

    GameObject* second = GameObject::create("CameraMainCopy");
    second->addComponent<CameraMain>();
    // The duplicate takes its whole object with it, not just the component, and is gone after this
    // frame.
    stepFrames(1);
    EXPECT_EQ(GameObject::find("CameraMainCopy"), nullptr);
    EXPECT_EQ(CameraMain::instance(), keeper);
}

TEST_F(CameraMainTest, RefreshesAfterEverySceneLoad) {
    SceneManager::registerScene("CameraMainA", [](Scene) { makeMainCamera("CameraA"); });
    SceneManager::registerScene("CameraMainB", [](Scene) { makeMainCamera("CameraB"); });
    makeMainCamera("Boot");
    GameObject::create("CameraMain")->addComponent<CameraMain>();
    ASSERT_NE(CameraMain::main(), nullptr);
    EXPECT_EQ(CameraMain::main()->gameObject()->name(), "Boot");
    SceneManager::loadScene("CameraMainA");
    // The load is given two frames to take effect before the accessor is read.
    stepFrames(2);
    ASSERT_NE(CameraMain::main(), nullptr);
    EXPECT_EQ(CameraMain::main()->gameObject()->name(), "CameraA");
    // The component survived the load.
    EXPECT_NE(CameraMain::instance(), nullptr);
    // A second load shows that the refresh happens again and not just once.
    SceneManager::loadScene("CameraMainB");
    stepFrames(2);
    ASSERT_NE(CameraMain::main(), nullptr);
    EXPECT_EQ(CameraMain::main()->gameObject()->name(), "CameraB");
}

TEST_F(CameraMainTest, AGoneCameraIsNeverHandedOut) {
    Camera* cam = makeMainCamera("Camera");
    GameObject::create("CameraMain")->addComponent<CameraMain>();
    EXPECT_EQ(CameraMain::main(), cam);
    // Takes effect at once, so the next call meets a cached camera that is already gone and must
    // return null.
    destroyImmediate(cam->gameObject());
    EXPECT_EQ(CameraMain::main(), nullptr);
    Camera* replacement = makeMainCamera("Replacement");
    // Found without a scene load or a frame step, so the accessor looks again when it holds no
    // camera.
    EXPECT_EQ(CameraMain::main(), replacement);
}

} // namespace
} // namespace hm::game

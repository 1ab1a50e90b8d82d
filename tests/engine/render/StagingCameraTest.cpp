// A camera that films a staging area far from the scene into a render texture (menu previews of
// 3D models), as the null back end counts it.
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

// Two cubes stand 1000 units apart on x, each in front of its own camera, so the cube names in a
// camera's draw list show what that camera sees.
class StagingCamera : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::setSize(1280, 720);
    auto* main = GameObject::create("Main Camera");
    main->setTag("MainCamera");
    main->transform()->setPosition({0, 0, -10});
    mainCamera = main->addComponent<Camera>();
    GameObject::createPrimitive(PrimitiveType::Cube)->setName("MenuBox");

    auto* staged = GameObject::createPrimitive(PrimitiveType::Cube);
    staged->setName("OfferModel");
    staged->transform()->setPosition({1000, 0, 0});
    auto* camGo = GameObject::create("OfferCamera");
    camGo->transform()->setPosition({1000, 0, -4});
    previewCamera = camGo->addComponent<Camera>();
    texture = RenderTexture::create(256, 256, 16);
    // With a target texture set, this camera's view is counted as a texture view, while the main
    // camera has none and draws to the screen.
    previewCamera->setTargetTexture(texture);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    // The screen size is static and would otherwise carry over into later tests.
    Screen::resetForTests();
  }
  static bool draws(const ViewDrawList* view, const std::string& name) {
    // A missing view counts as drawing nothing. The positive checks on the same views therefore
    // have to stand beside the negative ones.
    if (!view) return false;
    for (const DrawItem& item : view->items)
      if (item.renderer && item.renderer->gameObject()->name() == name) return true;
    return false;
  }

  // These point at components that belong to their game objects, so they are for use only while
  // the engine is up.
  Camera* mainCamera = nullptr;
  Camera* previewCamera = nullptr;
  std::shared_ptr<RenderTexture> texture;
};

TEST_F(StagingCamera, EachFrameThePreviewCameraFilmsOnlyItsStagingAreaIntoItsTexture) {
  stepFrames(3);
  RenderSystem& renderer = engine->service<RenderSystem>();
  // The texture's count adds up over frames, one for each of the three. The back end's numbers
  // below cover a single frame: two views, one of them into a texture.
  EXPECT_EQ(texture->renderCount(), 3u);
  EXPECT_TRUE(texture->isCreated());
  EXPECT_EQ(renderer.backend().stats().textureViews, 1);
  EXPECT_EQ(renderer.backend().stats().views, 2);
  EXPECT_TRUE(draws(renderer.viewOf(previewCamera), "OfferModel"));
  EXPECT_FALSE(draws(renderer.viewOf(previewCamera), "MenuBox"));
  EXPECT_TRUE(draws(renderer.viewOf(mainCamera), "MenuBox"));
  EXPECT_FALSE(draws(renderer.viewOf(mainCamera), "OfferModel")) << "the staging area is out of the menu's sight";
}

TEST_F(StagingCamera, AHiddenPreviewCameraStopsRendering) {
  stepFrames(2);
  previewCamera->gameObject()->setActive(false);
  stepFrames(3);
  // The two frames before hiding are all that count; the three hidden ones add nothing.
  EXPECT_EQ(texture->renderCount(), 2u);
  EXPECT_EQ(engine->service<RenderSystem>().backend().stats().textureViews, 0);
  previewCamera->gameObject()->setActive(true);
  stepFrames(1);
  // Counting goes on from before, 2 + 1 = 3, so hiding didn't reset the texture's count.
  EXPECT_EQ(texture->renderCount(), 3u);
}

}  // namespace
}  // namespace hm

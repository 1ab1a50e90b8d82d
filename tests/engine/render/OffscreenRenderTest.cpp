// Renders through the real OpenGL back end without a display (SDL's offscreen driver and the
// software rasteriser), so what the null back end only lists is checked as pixels here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Window.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

class OffscreenRender : public test::EngineFixture {
 protected:
  virtual bool preferES() const { return false; }
  void SetUp() override {
    EngineFixture::SetUp();
    // A driver chosen by whoever runs the tests (to watch them in a real window) is kept.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions o;
    o.width = 320;
    o.height = 180;
    o.vsync = false;
    o.preferES = preferES();
    if (!Window::open(o))
      GTEST_SKIP() << "No OpenGL 3.3 / ES 3.0 context can be made here (SDL_VIDEODRIVER="
                   << (std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "") << "); see the log above";
  }
  void TearDown() override {
    Window::close();
    EngineFixture::TearDown();
    Screen::resetForTests();
  }

  // A grey scene with a red box in the middle, seen by `cam`.
  Camera* buildScene() {
    auto* camGo = GameObject::create("Main Camera");
    camGo->setTag("MainCamera");
    camGo->transform()->setPosition({0, 0, -5});
    auto* cam = camGo->addComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color(0.5f, 0.5f, 0.5f, 1);
    auto* sun = GameObject::create("Sun")->addComponent<Light>();
    sun->transform()->setRotation(Quaternion::euler(20, 10, 0));
    auto* box = GameObject::createPrimitive(PrimitiveType::Cube);
    box->getComponent<MeshRenderer>()->material()->setColor(Color::red());
    return cam;
  }

  static bool isRed(Color32 c) { return c.r > 140 && c.g < 50 && c.b < 50; }
  static bool isGrey(Color32 c) {
    return std::abs(c.r - 128) <= 3 && std::abs(c.g - 128) <= 3 && std::abs(c.b - 128) <= 3;
  }
};

TEST_F(OffscreenRender, RedBoxShowsAtTheCentreOfAGreyFrame) {
  buildScene();
  stepFrames(2);
  PixelImage img;
  ASSERT_TRUE(engine->service<RenderSystem>().readFrame(img));
  ASSERT_EQ(img.width, 320);
  ASSERT_EQ(img.height, 180);
  EXPECT_TRUE(isRed(img.pixel(160, 90))) << "centre " << int(img.pixel(160, 90).r) << "," << int(img.pixel(160, 90).g)
                                         << "," << int(img.pixel(160, 90).b);
  for (auto [x, y] : {std::pair{2, 2}, {317, 2}, {2, 177}, {317, 177}})
    EXPECT_TRUE(isGrey(img.pixel(x, y))) << "corner " << x << "," << y;
}

// A camera pass that tints the picture through a mask: edges only, the centre untouched.
class EdgeTint : public Behaviour, public ImageEffect {
  HM_COMPONENT(EdgeTint)

 public:
  std::shared_ptr<Material> material;
  void onRenderImage(RenderTexture* source, RenderTexture* destination) override {
    Graphics::blit(source, destination, material.get());
  }
  bool usesFrameUpdates() const override { return false; }
};

TEST_F(OffscreenRender, AMaskedTintCoversOnlyWhereTheMaskIs) {
  Camera* cam = buildScene();
  auto mask = Texture2D::create(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) mask->setPixel(x, y, Color(1, 1, 1, (x == 0 || x == 3) ? 1.0f : 0.0f));
  mask->apply();
  mask->setFilterMode(FilterMode::Point);
  auto* tint = cam->gameObject()->addComponent<EdgeTint>();
  tint->material = Material::create("Hidden/MaskTint");
  tint->material->setTexture("_MaskTex", mask);
  tint->material->setFloat("_MaskSize", 1.0f);
  // Premultiplied blue over the edges: the picture there becomes pure blue.
  tint->material->setColor("_ColorItensity", Color(0, 0, 1, 1));
  stepFrames(2);
  PixelImage img;
  ASSERT_TRUE(engine->service<RenderSystem>().readFrame(img));
  EXPECT_TRUE(isRed(img.pixel(160, 90)));
  const Color32 edge = img.pixel(5, 90);
  EXPECT_LT(edge.r, 10);
  EXPECT_GT(edge.b, 245);
  EXPECT_TRUE(isGrey(img.pixel(120, 20)));
}

TEST_F(OffscreenRender, ScreenshotIsANonUniformPngOfTheFrame) {
  buildScene();
  stepFrames(3);
  auto path = (dataDir / "shots" / "frame.png").string();
  ASSERT_TRUE(engine->service<RenderSystem>().writeScreenshot(path));
  PixelImage back;
  ASSERT_TRUE(PixelImage::readPng(path, back));
  EXPECT_EQ(back.width, 320);
  EXPECT_FALSE(back.isUniform());
  EXPECT_TRUE(isRed(back.pixel(160, 90)));
  EXPECT_TRUE(isGrey(back.pixel(0, 0)));
}

TEST_F(OffscreenRender, CameraDrawsIntoItsRenderTexture) {
  Camera* cam = buildScene();
  auto rt = RenderTexture::create(64, 64, 16);
  cam->setTargetTexture(rt);
  stepFrames(1);
  PixelImage img;
  ASSERT_TRUE(engine->service<RenderSystem>().backend().readRenderTexture(*rt, img));
  EXPECT_EQ(img.width, 64);
  EXPECT_TRUE(isRed(img.pixel(32, 32)));
  EXPECT_TRUE(isGrey(img.pixel(1, 1)));
  EXPECT_TRUE(rt->isCreated());
  // Nothing draws into the frame itself any more: it stays black.
  PixelImage frame;
  ASSERT_TRUE(engine->service<RenderSystem>().readFrame(frame));
  EXPECT_EQ(frame.pixel(160, 90), Color32(0, 0, 0, 255));
}

// A menu preview: a camera films a model in a staging area far away into a render texture, and a
// raw image in the middle of the screen shows it over a scene that has nothing red in it.
TEST_F(OffscreenRender, ARawImageShowsWhatAStagingCameraFilms) {
  auto* main = GameObject::create("Main Camera");
  main->setTag("MainCamera");
  auto* cam = main->addComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color(0.5f, 0.5f, 0.5f, 1);
  GameObject::create("Sun")->addComponent<Light>()->transform()->setRotation(Quaternion::euler(20, 10, 0));
  auto* model = GameObject::createPrimitive(PrimitiveType::Cube);
  model->transform()->setPosition({1000, 0, 0});
  model->getComponent<MeshRenderer>()->material()->setColor(Color::red());
  auto* filmGo = GameObject::create("OfferCamera");
  filmGo->transform()->setPosition({1000, 0, -3});
  auto* film = filmGo->addComponent<Camera>();
  film->clearFlags = CameraClearFlags::SolidColor;
  film->backgroundColor = Color(0, 0, 1, 1);
  auto rt = RenderTexture::create(64, 64, 16);
  film->setTargetTexture(rt);

  GameObject::create("Canvas")->addComponent<Canvas>();
  RectTransform* slot = RectTransform::create("OfferImage", GameObject::find("Canvas")->transform());
  slot->setSizeDelta(Vector2(100, 100));
  slot->gameObject()->addComponent<RawImage>()->setTexture(rt);
  stepFrames(2);
  PixelImage img;
  ASSERT_TRUE(engine->service<RenderSystem>().readFrame(img));
  EXPECT_TRUE(isRed(img.pixel(160, 90))) << int(img.pixel(160, 90).r) << "," << int(img.pixel(160, 90).g) << ","
                                         << int(img.pixel(160, 90).b);
  const Color32 edge = img.pixel(160 - 45, 90);  // inside the image, beside the model: its backdrop
  EXPECT_GT(edge.b, 200);
  EXPECT_LT(edge.r, 40);
  EXPECT_TRUE(isGrey(img.pixel(5, 5))) << "the menu's own camera sees nothing of the staging area";
  EXPECT_GE(rt->renderCount(), 2u);
}

// The same scene through an OpenGL ES 3.0 context, as a phone runs it.
class OffscreenRenderES : public OffscreenRender {
 protected:
  bool preferES() const override { return true; }
};

TEST_F(OffscreenRenderES, PhoneShaderDialectDrawsTheSameFrame) {
  if (!Window::isContextES()) {
    ASSERT_FALSE(log->contains("ES 3.0 context was made but is unusable", LogType::Warning));
    GTEST_SKIP() << "No OpenGL ES 3.0 context here; got " << Window::contextDescription();
  }
  buildScene();
  // Every program variant once: shadows, see-through, a textured sprite, vertex colours, a beam.
  findObjectOfType<Light>()->shadows = LightShadows::Hard;
  auto* glass = GameObject::createPrimitive(PrimitiveType::Quad);
  glass->transform()->setPosition({3, 0, 0});
  glass->getComponent<MeshRenderer>()->setSharedMaterial(Material::create("Transparent/Diffuse"));
  auto* sprite = GameObject::create("Coin")->addComponent<SpriteRenderer>();
  sprite->setSprite(SpriteAtlas::get("SC"));
  sprite->transform()->setPosition({-3, 0, 0});
  auto* line = GameObject::create("Line")->addComponent<LineRenderer>();
  line->setPositions({{-3, -2, 0}, {3, -2, 0}});
  line->startWidth = line->endWidth = 0.1f;
  auto* beam = GameObject::createPrimitive(PrimitiveType::Quad);
  beam->transform()->setPosition({0, 2, 0});
  beam->getComponent<MeshRenderer>()->setSharedMaterial(Material::create("Custom/Beam"));
  stepFrames(2);
  PixelImage img;
  ASSERT_TRUE(engine->service<RenderSystem>().readFrame(img));
  EXPECT_TRUE(isRed(img.pixel(160, 90)));
  EXPECT_TRUE(isGrey(img.pixel(2, 2)));
  EXPECT_FALSE(log->contains("OpenGL", LogType::Error));
}

}  // namespace
}  // namespace hm

// Draws a test canvas through the real OpenGL back end without a display (SDL's offscreen driver
// and the software rasteriser) and checks the pixels of the text, the button and a filled image.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/animation/ParticleSystem.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/Window.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

class UiScreenshot : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions o;
    o.width = 320;
    o.height = 180;
    o.vsync = false;
    if (!Window::open(o))
      GTEST_SKIP() << "No OpenGL context can be made here (SDL_VIDEODRIVER="
                   << (std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "")
                   << "): the rendered UI check needs one; see the log above";
  }
  void TearDown() override {
    Window::close();
    EngineFixture::TearDown();
    Screen::resetForTests();
  }

  static RectTransform* place(const std::string& name, Transform* parent, Vector2 bottomLeft, Vector2 size) {
    RectTransform* r = RectTransform::create(name, parent);
    r->setAnchors(Vector2(0, 0), Vector2(0, 0));
    r->setPivot(Vector2(0, 0));
    r->setSizeDelta(size);
    r->setAnchoredPosition(bottomLeft);
    return r;
  }
  // Screen pixel (origin bottom-left) of the frame.
  static Color32 at(const PixelImage& img, int x, int y) { return img.pixel(x, img.height - 1 - y); }
  static bool dark(Color32 c) { return c.r < 40 && c.g < 40 && c.b < 40; }
  static bool bright(Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }
  static bool blue(Color32 c) { return c.b > 180 && c.r < 60 && c.g < 60; }
  static bool green(Color32 c) { return c.g > 180 && c.r < 60 && c.b < 60; }
};

TEST_F(UiScreenshot, TextButtonAndFilledImageShowWhereTheyAre) {
  auto* camGo = GameObject::create("Main Camera");
  camGo->setTag("MainCamera");
  auto* cam = camGo->addComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color(0.05f, 0.05f, 0.05f, 1);

  GameObject* canvasGo = GameObject::create("Canvas");
  canvasGo->addComponent<Canvas>();
  canvasGo->addComponent<GraphicRaycaster>();
  Transform* root = canvasGo->transform();

  // A blue button on the left with nothing on it.
  RectTransform* buttonRect = place("Button", root, Vector2(10, 10), Vector2(80, 40));
  auto* buttonImage = buttonRect->gameObject()->addComponent<Image>();
  buttonImage->setColor(Color(0, 0, 1, 1));
  buttonRect->gameObject()->addComponent<Button>();

  // White text in the middle top.
  RectTransform* labelRect = place("Label", root, Vector2(120, 100), Vector2(120, 60));
  auto* label = labelRect->gameObject()->addComponent<Text>();
  label->setText("HM");
  label->setFontSize(48);
  label->setColor(Color::white());
  label->setAlignment(TextAnchor::MiddleCenter);

  // A green radial fill on the right, half full from the top clockwise: its right half.
  RectTransform* fillRect = place("Cooldown", root, Vector2(250, 20), Vector2(60, 60));
  auto* fill = fillRect->gameObject()->addComponent<Image>();
  fill->setColor(Color(0, 1, 0, 1));
  fill->setType(Image::Type::Filled);
  fill->setFillMethod(Image::FillMethod::Radial360);
  fill->setFillOrigin(static_cast<int>(Image::Origin360::Top));
  fill->setFillAmount(0.5f);

  stepFrames(3);
  PixelImage img;
  ASSERT_TRUE(engine->service<RenderSystem>().readFrame(img));
  ASSERT_EQ(img.width, 320);
  ASSERT_EQ(img.height, 180);

  EXPECT_TRUE(blue(at(img, 50, 30))) << "button centre";
  EXPECT_TRUE(dark(at(img, 100, 30))) << "right of the button";

  // The text's glyphs: bright pixels inside its rect, none above or below it.
  int brightInside = 0, brightOutside = 0;
  for (int y = 100; y < 160; ++y)
    for (int x = 120; x < 240; ++x) brightInside += bright(at(img, x, y)) ? 1 : 0;
  for (int y = 165; y < 180; ++y)
    for (int x = 100; x < 260; ++x) brightOutside += bright(at(img, x, y)) ? 1 : 0;
  for (int y = 60; y < 95; ++y)
    for (int x = 100; x < 240; ++x) brightOutside += bright(at(img, x, y)) ? 1 : 0;
  EXPECT_GT(brightInside, 150) << "no text pixels where the label is";
  EXPECT_EQ(brightOutside, 0);
  // "HM" centred: the H's left stem lies left of the centre line, the M right of it.
  int leftHalf = 0, rightHalf = 0;
  for (int y = 100; y < 160; ++y)
    for (int x = 120; x < 240; ++x)
      if (bright(at(img, x, y))) (x < 180 ? leftHalf : rightHalf)++;
  EXPECT_GT(leftHalf, 40);
  EXPECT_GT(rightHalf, 40);

  EXPECT_TRUE(green(at(img, 295, 50))) << "filled right half";
  EXPECT_TRUE(dark(at(img, 265, 50))) << "empty left half";
}


TEST_F(UiScreenshot, ParticlesUnderTheCanvasShowAboveTheGraphicsBeforeThemAndAreClipped) {
  auto* camGo = GameObject::create("Main Camera");
  camGo->setTag("MainCamera");
  auto* cam = camGo->addComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color(0.05f, 0.05f, 0.05f, 1);
  GameObject* canvasGo = GameObject::create("Canvas");
  canvasGo->addComponent<Canvas>();
  Transform* root = canvasGo->transform();

  // A blue panel, a clipping view on it, and two big green particles in the view: one in the
  // middle of the panel, one half outside the view's right edge.
  RectTransform* panelRect = place("Panel", root, Vector2(20, 20), Vector2(200, 120));
  panelRect->gameObject()->addComponent<Image>()->setColor(Color(0, 0, 1, 1));
  RectTransform* viewRect = place("View", panelRect, Vector2(0, 0), Vector2(150, 120));
  viewRect->gameObject()->addComponent<RectMask2D>();
  RectTransform* fxRect = place("Sparks", viewRect, Vector2(0, 0), Vector2(1, 1));
  GameObject* fx = fxRect->gameObject();
  fx->setActive(false);
  auto* ps = fx->addComponent<ParticleSystem>();
  ps->main.playOnAwake = false;
  fx->setActive(true);
  std::vector<Particle> particles(2);
  for (Particle& p : particles) {
    p.startLifetime = p.remainingLifetime = 100;
    p.startSize = 40;
    p.startColor = Color(0, 1, 0, 1);
  }
  particles[0].position = Vector3(60, 60, 0);
  particles[1].position = Vector3(150, 60, 0);
  ps->setParticles(particles);

  stepFrames(3);
  PixelImage img;
  ASSERT_TRUE(engine->service<RenderSystem>().readFrame(img));
  // The dot's centre is solid, its corners fade out to the panel below.
  EXPECT_TRUE(green(at(img, 80, 80))) << "particle centre";
  EXPECT_TRUE(blue(at(img, 62, 62))) << "outside the round dot";
  EXPECT_TRUE(blue(at(img, 120, 80))) << "between the particles";
  EXPECT_TRUE(green(at(img, 165, 80))) << "the clipped particle's visible half";
  EXPECT_TRUE(blue(at(img, 175, 80))) << "the clipped particle past the view's edge";
}

}  // namespace
}  // namespace hm

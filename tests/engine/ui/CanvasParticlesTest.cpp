// Particle systems under a canvas: drawn by the UI pass as quads in the canvas plane, in hierarchy
// order with the graphics, scaled with the canvas, clipped by its masks, never by the cameras.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"

namespace hm {
namespace {

class CanvasParticles : public test::UiFixture {
 protected:
  // A paused system under `parent` holding the given particles (local positions, sizes).
  ParticleSystem* system(const std::string& name, Transform* parent, const std::vector<Particle>& particles) {
    RectTransform* r = rect(name, parent, Vector2::zero(), Vector2(10, 10));
    GameObject* go = r->gameObject();
    go->setActive(false);
    auto* ps = go->addComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->emission.rateOverTime = 0.0f;
    go->setActive(true);
    ps->setParticles(particles);
    return ps;
  }
  static Particle particle(Vector3 position, float size, Color color = Color::white()) {
    Particle p;
    p.position = position;
    p.startSize = size;
    p.startLifetime = p.remainingLifetime = 100.0f;
    p.startColor = color;
    return p;
  }
  const UiDrawList& frame() {
    stepFrames(1);
    return UiSystem::get().drawList();
  }
  // Screen bounds of quad k of a drawn particle system.
  static Rect quad(const UiDrawList& l, const ParticleSystem* ps, int k) {
    const UiDrawnElement* e = l.find(ps);
    if (!e || e->vertexCount < static_cast<uint32_t>(4 * (k + 1))) return Rect();
    Vector2 mn(1e9f, 1e9f), mx(-1e9f, -1e9f);
    for (int i = 0; i < 4; ++i) {
      const Vector3 p = l.vertices[e->firstVertex + 4 * k + i].position;
      mn = Vector2::min(mn, Vector2(p.x, p.y));
      mx = Vector2::max(mx, Vector2(p.x, p.y));
    }
    return Rect::minMaxRect(mn.x, mn.y, mx.x, mx.y);
  }
};

TEST_F(CanvasParticles, LiveParticlesAreQuadsInHierarchyOrderScaledWithTheCanvas) {
  Image* below = image("Below", nullptr, Vector2::zero(), Vector2(200, 200));
  ParticleSystem* ps = system("Sparks", nullptr, {particle({0, 0, 0}, 20), particle({100, 50, 0}, 10)});
  Image* above = image("Above", nullptr, Vector2(300, 0), Vector2(50, 50));
  const UiDrawList& l = frame();
  ASSERT_NE(l.find(ps), nullptr);
  EXPECT_EQ(l.find(ps)->vertexCount, 8u);
  EXPECT_EQ(l.orderOf(below), 0);
  EXPECT_EQ(l.orderOf(ps), 1);
  EXPECT_EQ(l.orderOf(above), 2);
  EXPECT_EQ(quad(l, ps, 0), Rect(630, 350, 20, 20));
  EXPECT_EQ(quad(l, ps, 1), Rect(735, 405, 10, 10));
  // Textured with a dot of its own: a batch apart from the untextured images.
  EXPECT_NE(l.commands[l.find(ps)->command].texture, nullptr);
  EXPECT_EQ(l.commands.size(), 3u);

  // Twice the pixels per canvas unit: twice as far from the centre and twice the size.
  canvas->setScaleFactor(2);
  const UiDrawList& scaled = frame();
  EXPECT_EQ(quad(scaled, ps, 0), Rect(620, 340, 40, 40));
  EXPECT_EQ(quad(scaled, ps, 1), Rect(830, 450, 20, 20));
}

TEST_F(CanvasParticles, GroupsFadeThemMasksClipThemAndDeadOrHiddenOnesAreLeftOut) {
  RectTransform* view = rect("Viewport", nullptr, Vector2::zero(), Vector2(100, 100));
  view->gameObject()->addComponent<RectMask2D>();
  auto* group = view->gameObject()->addComponent<CanvasGroup>();
  group->setAlpha(0.5f);
  ParticleSystem* inside = system("Inside", view, {particle({0, 0, 0}, 10, Color(1, 0, 0, 1))});
  ParticleSystem* outside = system("Outside", view, {particle({400, 0, 0}, 10)});
  const UiDrawList& l = frame();
  const UiDrawnElement* e = l.find(inside);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(l.commands[e->command].clip);
  EXPECT_EQ(l.commands[e->command].clipRect, Rect(590, 310, 100, 100));
  const Color32 c = l.vertices[e->firstVertex].color;
  EXPECT_EQ(c.r, 255);
  EXPECT_NEAR(c.a, 128, 1);
  EXPECT_EQ(l.find(outside), nullptr);

  // No particles left, a disabled renderer, a hidden group: nothing drawn, nothing broken.
  inside->clear();
  outside->gameObject()->addComponent<ParticleSystemRenderer>()->setEnabled(false);
  outside->setParticles(std::vector<Particle>{particle({0, 0, 0}, 10)});
  EXPECT_EQ(frame().find(inside), nullptr);
  EXPECT_EQ(frame().find(outside), nullptr);
  outside->getComponent<ParticleSystemRenderer>()->setEnabled(true);
  EXPECT_NE(frame().find(outside), nullptr);
  group->setAlpha(0);
  EXPECT_EQ(frame().find(outside), nullptr);
}

TEST_F(CanvasParticles, TheCanvasDrawsTheRendererNotTheCamerasAndTheNullBackEndCountsIt) {
  auto* camGo = GameObject::create("Main Camera");
  camGo->setTag("MainCamera");
  auto* cam = camGo->addComponent<Camera>();
  // A camera whose view holds the canvas's pixels, so only the canvas keeps it from drawing them.
  camGo->transform()->setPosition(Vector3(640, 360, -500));
  cam->farClipPlane = 2000;
  ParticleSystem* ps = system("Sparks", nullptr, {particle({0, 0, 0}, 20)});
  auto* renderer = ps->gameObject()->addComponent<ParticleSystemRenderer>();
  renderer->setSharedMaterial(Material::create("Particles/Additive"));
  stepFrames(2);
  ASSERT_NE(UiSystem::get().drawList().find(ps), nullptr);
  EXPECT_TRUE(renderer->drawnByCanvas);
  const ViewDrawList* view = RenderSystem::current()->viewOf(cam);
  ASSERT_NE(view, nullptr);
  for (const DrawItem& d : view->items) EXPECT_NE(d.renderer, renderer);
  // The overlay's UI draws are counted like the cameras' (one batch: the particle quad).
  EXPECT_EQ(RenderSystem::current()->backend().stats().drawCalls, 1);
  EXPECT_EQ(RenderSystem::current()->backend().stats().triangles, 2);

  // Taken out of the canvas, it is the cameras' again.
  ps->transform()->setParent(nullptr, true);
  Canvas::bumpHierarchyEpoch();
  stepFrames(2);
  EXPECT_EQ(UiSystem::get().drawList().find(ps), nullptr);
  EXPECT_FALSE(renderer->drawnByCanvas);
  bool drawn = false;
  for (const DrawItem& d : RenderSystem::current()->viewOf(cam)->items) drawn = drawn || d.renderer == renderer;
  EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace hm

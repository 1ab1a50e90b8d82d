/*
 * Times a frame in two ways: culling and draw-list building without a window, and whole frames
 * presented through an OpenGL window. Each benchmark constructs its own Engine before it creates
 * objects, then adds a camera, a sun that casts soft shadows, a grid of boxes and 200 moving
 * primitives. One frame is rendered before the timed loop, which then only moves the primitives
 * and renders. Counters are read from the renderer after the loop, while the engine still exists.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/RandomGenerator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/window/Window.h"

namespace {

using namespace hm;

// The position works out at (-30, 36, -30), about 56 units from the origin, so the 400-unit far
// plane reaches well past the centre of the scene.
Camera* gameCamera() {
  auto* go = GameObject::create("Main Camera");
  go->setTag("MainCamera");
  // The game's follow offset: above and behind, looking down at 45 degrees.
  go->transform()->setPosition(Vector3(-10, 12, -10) * 3.0f);
  // Must follow setPosition, because the direction is worked out from where the transform stands.
  go->transform()->lookAt(Vector3::zero());
  auto* cam = go->addComponent<Camera>();
  cam->farClipPlane = 400;
  return cam;
}

// Scatters n primitives at height 1 within ±spread, spheres at even indices and capsules at odd
// ones. The fixed seed gives both benchmarks the same layout. The returned pointers do not own the
// objects.
std::vector<Transform*> movers(int n, float spread) {
  std::vector<Transform*> out;
  RandomGenerator rng(7);
  for (int i = 0; i < n; ++i) {
    auto* go = GameObject::createPrimitive(i % 2 ? PrimitiveType::Capsule : PrimitiveType::Sphere);
    go->transform()->setPosition({rng.range(-spread, spread), 1, rng.range(-spread, spread)});
    out.push_back(go->transform());
  }
  return out;
}

// Odd frames step forward and even frames step back by the same 0.05, so the objects stay around
// their starting points however many iterations run, and the visible set does not drift with the
// run length.
void moveAll(const std::vector<Transform*>& ts, int frame) {
  const float step = (frame % 2 ? 0.05f : -0.05f);
  for (auto* t : ts) t->setPosition(t->position() + Vector3(step, 0, step));
}

// Headless: culling and draw-list building for 2,000 static and 200 moving mesh renderers
// (aim: below 0.5 ms a frame).
void BM_CullAndBuildDrawLists(benchmark::State& state) {
  Engine::Options o;
  o.fixedFrameTime = true;
  Engine engine(o);
  Screen::setSize(1280, 720);
  auto& rs = engine.service<RenderSystem>();
  gameCamera();
  auto* sun = GameObject::create("Sun")->addComponent<Light>();
  sun->transform()->setEulerAngles({50, -30, 0});
  sun->shadows = LightShadows::Soft;  // the caster list is part of the work
  std::vector<std::shared_ptr<Material>> mats;
  for (int i = 0; i < 4; ++i) mats.push_back(Material::create("Standard"));
  for (int i = 0; i < 2000; ++i) {
    auto* go = GameObject::createPrimitive(PrimitiveType::Cube);
    go->isStatic = true;
    // A grid of 50 columns and 40 rows, 3 apart: x runs from -75 to 72 and z from -60 to 57. Box
    // 51, for example, stands at x = -72, z = -57.
    go->transform()->setPosition({static_cast<float>(i % 50) * 3 - 75, 0.5f, static_cast<float>(i / 50) * 3 - 60});
    go->getComponent<MeshRenderer>()->setSharedMaterial(mats[static_cast<size_t>(i % 4)]);
  }
  auto moving = movers(200, 60);
  // An untimed first frame, so that work done only once is not counted in the loop.
  rs.render();
  int frame = 0;
  for (auto _ : state) {
    moveAll(moving, ++frame);
    rs.render();
  }
  size_t items = 0;
  // These numbers describe the last frame. Items are summed over the views, while the shadow
  // casters come from the first view alone, with 0 if there is none.
  for (auto& v : rs.views()) items += v.items.size();
  state.counters["drawn"] = static_cast<double>(items);
  state.counters["shadowCasters"] = static_cast<double>(rs.views().empty() ? 0 : rs.views()[0].shadowCasters.size());
}
BENCHMARK(BM_CullAndBuildDrawLists)->Unit(benchmark::kMicrosecond);

// The real renderer under this machine's GL (a software rasteriser in CI): a city-sized scene of
// about 3,000 boxes merged by material plus 200 moving objects at 1280x720. Frames per second
// are reported, not asserted. range(0): shadows on (1) or off (0).
void BM_SoftwareGLCityFrame(benchmark::State& state) {
  // The last argument, 0, leaves a driver already chosen in the environment alone. This has to
  // happen before the window is opened, which is when the variable matters.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Engine::Options o;
  o.fixedFrameTime = true;
  Engine engine(o);
  WindowOptions wo;
  wo.vsync = false;
  if (!Window::open(wo)) {
    state.SkipWithError("no OpenGL context can be made here");
    return;
  }
  QualitySettings::setShadows(state.range(0) ? ShadowQuality::All : ShadowQuality::Disable);
  gameCamera();
  auto* sun = GameObject::create("Sun")->addComponent<Light>();
  sun->transform()->setEulerAngles({50, -30, 0});
  // The light asks for soft shadows in both runs; the quality setting above is what differs
  // between them.
  sun->shadows = LightShadows::Soft;
  auto ground = GameObject::createPrimitive(PrimitiveType::Plane);
  ground->transform()->setLocalScale({20, 1, 20});

  // The city: boxes of varied height, merged into one mesh per material as the map builder does.
  RandomGenerator rng(11);
  const Color palette[4] = {{0.8f, 0.75f, 0.7f}, {0.6f, 0.65f, 0.7f}, {0.7f, 0.5f, 0.4f}, {0.5f, 0.55f, 0.5f}};
  std::vector<CombineInstance> parts[4];
  auto cube = PrimitiveMeshes::get(PrimitiveType::Cube);
  for (int i = 0; i < 3000; ++i) {
    const float h = rng.range(1.0f, 8.0f);
    // A grid of 60 columns and 50 rows, 3 apart. Half the height as y puts the base at ground
    // level: a box 4 high is centred at 2.
    const Vector3 p{static_cast<float>(i % 60) * 3 - 90, h * 0.5f, static_cast<float>(i / 60) * 3 - 75};
    // 60 is a multiple of 4, so each material gets whole columns of the grid, 750 boxes in all,
    // and each merged mesh stretches across the city.
    parts[i % 4].push_back({cube, 0, Matrix4x4::TRS(p, Quaternion::identity(), {2, h, 2})});
  }
  for (int m = 0; m < 4; ++m) {
    auto* go = GameObject::create("City " + std::to_string(m));
    auto mesh = Mesh::create("City");
    mesh->combineMeshes(parts[m]);
    go->addComponent<MeshFilter>()->setSharedMesh(mesh);
    auto mat = Material::create("Standard");
    mat->setColor(palette[m]);
    go->addComponent<MeshRenderer>()->setSharedMaterial(mat);
  }
  auto moving = movers(200, 60);
  engine.step();
  Window::present();
  int frame = 0;
  for (auto _ : state) {
    moveAll(moving, ++frame);
    engine.step();
    Window::present();
  }
  auto& stats = engine.service<RenderSystem>().backend().stats();
  // kIsRate divides the count by the elapsed time: 30 frames in 3 seconds are shown as 10.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
  state.SetLabel(Window::contextDescription());
  Window::close();
}
BENCHMARK(BM_SoftwareGLCityFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

}  // namespace

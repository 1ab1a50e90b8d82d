#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

hm::Engine::Options fixedFrames() {
  hm::Engine::Options o;
  o.fixedFrameTime = true;
  o.frameTime = 0.02f;
  return o;
}

// A 200 × 200 m city of 324 buildings on a ground slab, plus 200 enemies (capsule-sized boxes on
// their own layer) standing in the streets.
struct Scene {
  hm::Engine engine{fixedFrames()};
  std::vector<hm::Vector3> origins;
  std::vector<hm::Vector3> directions;
  Scene() {
    std::mt19937 rng(99u);
    std::uniform_real_distribution<float> footprint(5.0f, 8.5f), height(3.0f, 20.0f), u(-1.0f, 1.0f);
    auto box = [](hm::Vector3 at, hm::Vector3 size, int layer) {
      hm::GameObject* go = hm::GameObject::create("Box");
      go->setLayer(layer);
      go->transform()->setPosition(at);
      go->addComponent<hm::BoxCollider>()->setSize(size);
      return go;
    };
    box({0, -0.5f, 0}, {200, 1, 200}, 0);
    const float pitch = 200.0f / 18.0f;
    for (int i = 0; i < 18; ++i)
      for (int j = 0; j < 18; ++j) {
        const float h = height(rng);
        box({-100 + pitch * (i + 0.5f), h * 0.5f, -100 + pitch * (j + 0.5f)}, {footprint(rng), h, footprint(rng)}, 0);
      }
    for (int k = 0; k < 200; ++k)
      box({-100 + pitch * static_cast<float>(k % 18), 1, -100 + pitch * (static_cast<float>(k / 18) + 0.5f)},
          {0.8f, 2, 0.8f}, 8);
    for (int k = 0; k < 100; ++k) {
      // Shots from a street crossing, level with the ground, up to 50 m.
      origins.emplace_back(-100 + pitch * static_cast<float>(k % 18), 1.0f, -100 + pitch * static_cast<float>(k / 6 % 18));
      directions.push_back(hm::Vector3(u(rng), 0, u(rng)).normalized());
    }
    engine.step();
  }
};

Scene& scene() {
  static Scene s;
  return s;
}

// 100 raycasts and 100 sphere casts of up to 50 m (aim: below 1 ms together).
void BM_100RaycastsAnd100SphereCasts(benchmark::State& state) {
  Scene& s = scene();
  int hits = 0;
  for (auto _ : state) {
    hm::RaycastHit hit;
    for (size_t i = 0; i < s.origins.size(); ++i) {
      hits += hm::Physics::raycast(s.origins[i], s.directions[i], hit, 50.0f) ? 1 : 0;
      hits += hm::Physics::sphereCast(s.origins[i], 0.2f, s.directions[i], hit, 50.0f) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(hits);
  state.counters["colliders"] = 525;
}
BENCHMARK(BM_100RaycastsAnd100SphereCasts)->Unit(benchmark::kMicrosecond);

// 100 overlap spheres of radius 3 (explosions), enemies only.
void BM_100OverlapSpheres(benchmark::State& state) {
  Scene& s = scene();
  size_t found = 0;
  for (auto _ : state)
    for (const hm::Vector3& o : s.origins) found += hm::Physics::overlapSphere(o, 3.0f, 1 << 8).size();
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_100OverlapSpheres)->Unit(benchmark::kMicrosecond);

// One frame (one fixed step) of the city with 200 debris cubes tumbling in a yard beside it.
void BM_StepWith200Debris(benchmark::State& state) {
  hm::Engine& engine = scene().engine;
  const hm::Vector3 yard{1000, 0, 0};
  hm::GameObject* ground = hm::GameObject::create("Ground");
  ground->transform()->setPosition(yard + hm::Vector3(0, -0.5f, 0));
  ground->addComponent<hm::BoxCollider>()->setSize({100, 1, 100});
  std::vector<hm::Rigidbody*> bodies;
  for (int i = 0; i < 200; ++i) {
    hm::GameObject* go = hm::GameObject::create("Debris");
    go->transform()->setPosition(yard + hm::Vector3(static_cast<float>(i % 10) * 0.6f, 1.0f + static_cast<float>(i / 10) * 0.6f, 0));
    go->addComponent<hm::BoxCollider>()->setSize({0.4f, 0.4f, 0.4f});
    bodies.push_back(go->addComponent<hm::Rigidbody>());
  }
  int frame = 0;
  for (auto _ : state) {
    engine.step();
    // Keep them moving so nothing falls asleep.
    if (++frame % 100 == 0)
      for (auto* b : bodies) b->addForce({0, 6, 0}, hm::ForceMode::VelocityChange);
  }
  for (auto* b : bodies) hm::destroyImmediate(b->gameObject());
  hm::destroyImmediate(ground);
}
BENCHMARK(BM_StepWith200Debris)->Unit(benchmark::kMicrosecond);

}  // namespace

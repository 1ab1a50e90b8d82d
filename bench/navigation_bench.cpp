#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"

namespace {

// A 200 × 200 m city: a ground slab and 18 × 18 blocks of buildings of varied footprint and
// height with streets between them, about 3,900 triangles.
hm::GameObject* buildCity() {
  std::mt19937 rng(20240611u);
  std::uniform_real_distribution<float> footprint(5.0f, 8.5f), height(3.0f, 20.0f), jitter(-0.8f, 0.8f);
  hm::GameObject* city = hm::GameObject::create("NavMeshContainer");
  auto box = [&](hm::Vector3 at, hm::Vector3 size) {
    hm::GameObject* go = hm::GameObject::create("Block", city->transform());
    go->transform()->setPosition(at);
    go->addComponent<hm::BoxCollider>()->setSize(size);
  };
  box({0, -0.5f, 0}, {200, 1, 200});
  const float pitch = 200.0f / 18.0f;
  for (int i = 0; i < 18; ++i)
    for (int j = 0; j < 18; ++j) {
      const float h = height(rng);
      box({-100 + pitch * (i + 0.5f) + jitter(rng), h * 0.5f, -100 + pitch * (j + 0.5f) + jitter(rng)},
          {footprint(rng), h, footprint(rng)});
    }
  return city;
}

struct City {
  hm::Engine engine{[] {
    hm::Engine::Options o;
    o.fixedFrameTime = true;
    o.frameTime = 0.02f;
    return o;
  }()};
  hm::NavMeshSurface* surface = nullptr;
  hm::NavMeshBuildGeometry geometry;
  City() {
    hm::GameObject* city = buildCity();
    surface = city->addComponent<hm::NavMeshSurface>();
    surface->settings.voxelSize = 0.3f;
    geometry = surface->collectGeometry();
    surface->buildNavMesh();
  }
  // Street crossings: points between the blocks, always on the surface.
  std::vector<hm::Vector3> streetPoints(int n, unsigned seed) const {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> cell(0, 18);
    std::vector<hm::Vector3> out;
    const float pitch = 200.0f / 18.0f;
    while (static_cast<int>(out.size()) < n) {
      hm::Vector3 p(-100 + pitch * static_cast<float>(cell(rng)), 0, -100 + pitch * static_cast<float>(cell(rng)));
      hm::NavMeshHit hit;
      if (hm::NavMesh::samplePosition(p, hit, 2.0f, hm::NavMesh::kAllAreas)) out.push_back(hit.position);
    }
    return out;
  }
};

City& city() {
  static City c;
  return c;
}

// Bake of the whole city at cell size 0.3 with the tiled, multi-threaded baker (aim: below 80 ms).
void BM_BakeCity200m(benchmark::State& state) {
  City& c = city();
  hm::NavMeshBuildSettings s = c.surface->settings;
  s.buildThreads = static_cast<int>(state.range(0));
  int tiles = 0;
  for (auto _ : state) {
    auto data = hm::NavMeshBaker::bake(c.geometry, s);
    tiles = data ? data->tileCount() : 0;
    benchmark::DoNotOptimize(data);
  }
  state.counters["triangles"] = static_cast<double>(c.geometry.triangles.size() / 3);
  state.counters["tiles"] = tiles;
}
BENCHMARK(BM_BakeCity200m)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Path queries across the city between random street crossings (aim: above 15,000 per second).
void BM_PathQueries(benchmark::State& state) {
  City& c = city();
  const auto points = c.streetPoints(512, 7u);
  hm::NavMeshPath path;
  size_t i = 0;
  for (auto _ : state) {
    const bool ok = hm::NavMesh::calculatePath(points[i % points.size()], points[(i * 7 + 3) % points.size()],
                                               hm::NavMesh::kAllAreas, path);
    benchmark::DoNotOptimize(ok);
    ++i;
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_PathQueries);

// One crowd update of `count` agents walking to random crossings.
void crowdUpdate(benchmark::State& state, int count) {
  City& c = city();
  const auto starts = c.streetPoints(count, 11u);
  const auto goals = c.streetPoints(count, 13u);
  std::vector<hm::NavMeshAgent*> agents;
  for (size_t i = 0; i < starts.size(); ++i) {
    hm::GameObject* go = hm::GameObject::create("Agent");
    go->transform()->setPosition(starts[i]);
    auto* a = go->addComponent<hm::NavMeshAgent>();
    a->setDestination(goals[i]);
    agents.push_back(a);
  }
  hm::NavigationWorld& world = hm::NavigationWorld::get();
  for (int i = 0; i < 10; ++i) world.update(0.02f);  // paths planned, everyone walking
  int frame = 0;
  for (auto _ : state) {
    world.update(0.02f);
    // Send a few agents somewhere new every frame, as the game does.
    if (++frame % 10 == 0) agents[static_cast<size_t>(frame / 10) % agents.size()]->setDestination(goals[frame % goals.size()]);
  }
  for (auto* a : agents) hm::destroyImmediate(a->gameObject());
}

// 150 agents (aim: below 1 ms).
void BM_CrowdUpdate150Agents(benchmark::State& state) { crowdUpdate(state, 150); }
BENCHMARK(BM_CrowdUpdate150Agents)->Unit(benchmark::kMicrosecond);

// Larger crowds (aim: 300 below 1.5 ms); the cost per agent should stay flat as the crowd grows.
void BM_CrowdUpdateAgents(benchmark::State& state) { crowdUpdate(state, static_cast<int>(state.range(0))); }
BENCHMARK(BM_CrowdUpdateAgents)->Arg(300)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace

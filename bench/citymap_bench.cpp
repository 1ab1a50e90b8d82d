#include <benchmark/benchmark.h>

#include "content/templates/Templates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/citymap/MapGenerator.h"

namespace {

hm::Engine::Options headless() {
  hm::Engine::Options o;
  o.fixedFrameTime = true;
  o.frameTime = 0.02f;
  return o;
}

// A mission's city from a seed, the way the mission scene builds it: grid, sectors and roads,
// every dressing piece instantiated into its merged-cell block, and the navigation bake, on the
// given number of bake threads (0: all of the machine's). The merge itself runs in the next frame
// and is not part of the generation frame.
void BM_MissionCityFromSeed(benchmark::State& state) {
  hm::Engine engine(headless());
  hm::content::registerTemplates();
  int seed = 1;
  for (auto _ : state) {
    hm::GameObject* go = hm::GameObject::create("MapGenerator");
    go->setActive(false);
    auto* generator = go->addComponent<hm::game::MapGenerator>();
    generator->navigationBuildThreads = static_cast<int>(state.range(0));
    hm::Random::initState(seed++ % 8);
    go->setActive(true);
    benchmark::DoNotOptimize(generator->mapData.width());
    state.PauseTiming();
    hm::destroyImmediate(go);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MissionCityFromSeed)->Arg(0)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(16);

}  // namespace

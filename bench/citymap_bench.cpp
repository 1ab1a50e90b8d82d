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
    // Without a template set the city is the bare grid on its floor: the cost of the grid passes
    // and of baking the bare ground, against which the dressing is measured.
    if (state.range(1) == 0) generator->CampaignPrefabsPath = "City/NoSuchTemplateSet";
    hm::Random::initState(seed++ % 8);
    go->setActive(true);
    benchmark::DoNotOptimize(generator->mapData.width());
    state.PauseTiming();
    hm::destroyImmediate(go);
    state.ResumeTiming();
  }
}
// Second argument: 1 for the dressed city the game plays, 0 for the bare grid.
BENCHMARK(BM_MissionCityFromSeed)
    ->Args({0, 1})
    ->Args({4, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({4, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

}  // namespace

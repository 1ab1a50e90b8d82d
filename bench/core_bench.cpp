#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"

namespace {

class Trivial : public hm::Behaviour {
  HM_COMPONENT(Trivial)
 public:
  int n = 0;
  void update() override { ++n; }
};

// One frame with 10,000 trivial behaviours (aim: below 1 ms).
void BM_FrameWith10kBehaviours(benchmark::State& state) {
  hm::Engine::Options o;
  o.fixedFrameTime = true;
  hm::Engine engine(o);
  for (int i = 0; i < 10000; ++i) hm::GameObject::create("B")->addComponent<Trivial>();
  engine.step();
  for (auto _ : state) engine.step();
}
BENCHMARK(BM_FrameWith10kBehaviours)->Unit(benchmark::kMicrosecond);

// Instantiate and destroy a template of 20 components (aim: above 50,000 per second).
void BM_InstantiateDestroy20Components(benchmark::State& state) {
  hm::Engine::Options o;
  o.fixedFrameTime = true;
  hm::Engine engine(o);
  hm::Resources::registerTemplate("Bench/Twenty", [] {
    auto* g = hm::GameObject::create("Twenty");
    for (int i = 0; i < 19; ++i) g->addComponent<Trivial>();
    return g;
  });
  auto* tpl = hm::Resources::load<hm::GameObject>("Bench/Twenty");
  for (auto _ : state) {
    auto* copy = hm::instantiate(tpl);
    hm::destroyImmediate(copy);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InstantiateDestroy20Components);

}  // namespace

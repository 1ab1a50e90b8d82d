#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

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

// 150 actors shaped like the game's enemies (a root with a few markers, a scaled model with a body,
// a head and four limb joints, each with its shape below), in one frame: every root moved and
// turned, every joint turned as the animator does, then every shape's world matrix read as the
// renderers and colliders do (aim: well below 0.5 ms).
void BM_TransformHierarchies150(benchmark::State& state) {
  hm::Engine::Options o;
  o.fixedFrameTime = true;
  hm::Engine engine(o);
  struct Actor {
    hm::Transform* root;
    std::vector<hm::Transform*> joints, shapes;
  };
  std::vector<Actor> actors;
  for (int i = 0; i < 150; ++i) {
    Actor a;
    a.root = hm::GameObject::create("Enemy")->transform();
    for (const char* marker : {"FieldOfView", "StatusMarker", "Voice"}) hm::GameObject::create(marker, a.root);
    hm::Transform* model = hm::GameObject::create("Model", a.root)->transform();
    model->setLocalScale({1.1f, 1.1f, 1.1f});
    for (const char* part : {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"}) {
      hm::Transform* joint = hm::GameObject::create(part, model)->transform();
      joint->setLocalPosition({0.2f, 1.0f, 0.05f});
      hm::Transform* shape = hm::GameObject::create("Shape", joint)->transform();
      shape->setLocalPosition({0, -0.3f, 0});
      a.joints.push_back(joint);
      a.shapes.push_back(shape);
    }
    actors.push_back(std::move(a));
  }
  float t = 0;
  for (auto _ : state) {
    t += 0.02f;
    for (size_t i = 0; i < actors.size(); ++i) {
      Actor& a = actors[i];
      const float f = static_cast<float>(i);
      a.root->setPosition({f * 0.5f + t, 0, f * 0.25f - t});
      a.root->setRotation(hm::Quaternion::euler(0, f * 7 + t * 30, 0));
      for (size_t j = 2; j < a.joints.size(); ++j)
        a.joints[j]->setLocalEulerAngles({-80 + 20 * static_cast<float>(j) + t * 50, 0, 0});
    }
    float sum = 0;
    for (Actor& a : actors)
      for (hm::Transform* s : a.shapes) sum += s->localToWorldMatrix().m[12] + s->position().y;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_TransformHierarchies150)->Unit(benchmark::kMicrosecond);

}  // namespace

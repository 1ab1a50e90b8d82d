/*
 * Checks when scenes are built, swapped and unloaded, by letting Probe log its object's name on
 * awake and destroy. Probes reach the test's list through the static out pointer, which SetUp aims
 * at calls and TearDown clears. Scene One holds a1 and a2, scene Two holds b1. Called outside a
 * frame, loadScene has done its work when it returns; the asynchronous calls need frames to be
 * stepped before they are done.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

class Probe : public Behaviour {
  HM_COMPONENT(Probe)
 public:
  static inline std::vector<std::string>* out = nullptr;
  void awake() override {
    if (out) out->push_back(gameObject()->name() + ".awake");
  }
  void onDestroy() override {
    if (out) out->push_back(gameObject()->name() + ".destroy");
  }
};

class Scenes : public test::EngineFixture {
 protected:
  std::vector<std::string> calls;
  void SetUp() override {
    EngineFixture::SetUp();
    Probe::out = &calls;
    SceneManager::registerScene("One", [](Scene) {
      GameObject::create("a1")->addComponent<Probe>();
      GameObject::create("a2")->addComponent<Probe>();
    });
    SceneManager::registerScene("Two", [](Scene) { GameObject::create("b1")->addComponent<Probe>(); });
  }
  void TearDown() override {
    // Cleared first, so that probes destroyed during the base teardown or later find null and
    // write nothing; calls itself goes away with the fixture object.
    Probe::out = nullptr;
    EngineFixture::TearDown();
  }
};

TEST_F(Scenes, AwakeRunsAfterWholeSceneIsBuilt) {
  std::vector<std::string> atLoad;
  SceneManager::sceneLoaded().add([&](Scene s, LoadSceneMode) {
    // A copy taken inside the event keeps what had been logged when it fired, which shows that
    // both awakes came before it.
    atLoad = calls;
    EXPECT_EQ(s.name(), "One");
  });
  SceneManager::loadScene("One");
  EXPECT_EQ(atLoad, (std::vector<std::string>{"a1.awake", "a2.awake"}));
  EXPECT_EQ(SceneManager::getActiveScene().name(), "One");
}

TEST_F(Scenes, SingleLoadUnloadsOldButKeepsPersistent) {
  SceneManager::loadScene("One");
  GameObject* keep = GameObject::find("a1");
  // This moves a1 into the persistent scene, so unloading One takes a2 but leaves a1 alive at the
  // same address.
  dontDestroyOnLoad(keep);
  Ref<GameObject> a2(GameObject::find("a2"));
  SceneManager::loadScene("Two");
  EXPECT_FALSE(a2);
  EXPECT_EQ(GameObject::find("a1"), keep);
  EXPECT_EQ(keep->scene(), SceneManager::persistentScene());
  EXPECT_FALSE(SceneManager::getSceneByName("One").isLoaded());
  EXPECT_TRUE(SceneManager::getSceneByName("Two").isLoaded());
}

TEST_F(Scenes, AdditiveAsyncLoadCompletesOverFramesAndRaisesEvents) {
  SceneManager::loadScene("One");
  std::vector<std::string> events;
  SceneManager::sceneLoaded().add([&](Scene s, LoadSceneMode m) {
    events.push_back("loaded " + s.name() + (m == LoadSceneMode::Additive ? " additive" : " single"));
  });
  SceneManager::activeSceneChanged().add(
      [&](Scene a, Scene b) { events.push_back("active " + a.name() + "->" + b.name()); });
  auto op = SceneManager::loadSceneAsync("Two", LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->isDone());
  stepFrames(1);
  // An additive load takes two frames: it is still pending after the first and done after the
  // second.
  EXPECT_FALSE(op->isDone());
  stepFrames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  // An additive load leaves the active scene as it was; only the setActiveScene call below changes
  // it.
  EXPECT_EQ(SceneManager::getActiveScene().name(), "One");
  EXPECT_TRUE(SceneManager::setActiveScene(SceneManager::getSceneByName("Two")));
  auto un = SceneManager::unloadSceneAsync("One");
  stepFrames(1);
  EXPECT_TRUE(un->isDone());
  // Unloading One raises no second "active" event, because Two was already the active scene by
  // then. The handlers were added after One was loaded, so its own load is not in the list either.
  EXPECT_EQ(events, (std::vector<std::string>{"loaded Two additive", "active One->Two"}));
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(Scenes, UnknownSceneIsAnError) {
  EXPECT_EQ(SceneManager::loadSceneAsync("Nope"), nullptr);
  EXPECT_TRUE(log->containsError("Nope"));
}

TEST_F(Scenes, LoadRequestedInsideFrameHappensAtItsEnd) {
  SceneManager::loadScene("One");
  class Loader : public Behaviour {
    HM_COMPONENT(Loader)
   public:
    void update() override { SceneManager::loadScene("Two"); }
  };
  GameObject::find("a1")->addComponent<Loader>();
  stepFrames(1);
  EXPECT_EQ(SceneManager::getActiveScene().name(), "Two");
  // a1 was not made persistent, so the swap to Two destroys it, along with the Loader on it that
  // asked for the swap.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "a1.destroy"), calls.end());
}

}  // namespace
}  // namespace hm

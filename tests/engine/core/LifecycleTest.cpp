/*
 * Pins down when behaviours get their callbacks, by letting small behaviours push strings into
 * g_calls and comparing the whole list after a set number of frames. Recorder logs its callbacks
 * under its id, Spawner and SelfDestroyer change the scene from inside update, and the later types
 * differ in which frame callbacks they declare. The Lifecycle fixture empties the shared list
 * before each of its tests. The EngineServices test stands apart: it builds engines of its own and
 * follows two services from creation to teardown.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

// Shared by the behaviours that record into it and longer-lived than any one test, so SetUp has to
// empty it; otherwise one test's calls would stand in front of the next one's expected list.
std::vector<std::string> g_calls;

class Recorder : public Behaviour {
  HM_COMPONENT(Recorder)
 public:
  std::string id = "r";
  void awake() override { g_calls.push_back(id + ".awake"); }
  void onEnable() override { g_calls.push_back(id + ".enable"); }
  void start() override { g_calls.push_back(id + ".start"); }
  void update() override { g_calls.push_back(id + ".update"); }
  void lateUpdate() override { g_calls.push_back(id + ".late"); }
  void onDisable() override { g_calls.push_back(id + ".disable"); }
  void onDestroy() override { g_calls.push_back(id + ".destroy"); }
};

class Spawner : public Behaviour {
  HM_COMPONENT(Spawner)
 public:
  bool done = false;
  void update() override {
    g_calls.push_back("spawner.update");
    // Without this check every frame would add one more Recorder. A test that wants no spawning
    // sets done beforehand.
    if (done) return;
    done = true;
    auto* r = gameObject()->addComponent<Recorder>();
    r->id = "added";  // awake/enable already ran inside addComponent with the default id
  }
};

class SelfDestroyer : public Behaviour {
  HM_COMPONENT(SelfDestroyer)
 public:
  void update() override {
    g_calls.push_back("killer.update");
    destroy(gameObject());
  }
};

class Lifecycle : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_calls.clear();
  }
};

TEST_F(Lifecycle, OrderOfFirstFrameAndTeardown) {
  auto* go = GameObject::create("A");
  auto* r = go->addComponent<Recorder>();
  (void)r;
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.awake", "r.enable"}));
  stepFrames(2);
  // destroy only marks the object here, so the third frame still gives it update and late update
  // before disable and destroy. start shows up once, ahead of the first update.
  destroy(go);
  EXPECT_TRUE(go->isDestroyRequested());
  stepFrames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update", "r.late", "r.update",
                                               "r.late", "r.update", "r.late", "r.disable", "r.destroy"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivationOnly) {
  auto* go = GameObject::create("A");
  go->setActive(false);
  auto* r = go->addComponent<Recorder>();
  stepFrames(1);
  EXPECT_TRUE(g_calls.empty());
  // The first activation brings awake and enable; going off and on again brings disable and enable
  // without a second awake.
  go->setActive(true);
  go->setActive(false);
  go->setActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.awake", "r.enable", "r.disable", "r.enable"}));
  EXPECT_TRUE(r->awoken());
}

TEST_F(Lifecycle, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
  auto* go = GameObject::create("A");
  go->setActive(false);
  auto* r = go->addComponent<Recorder>();
  // Disabling the component before its object is ever active leaves awake as the only call: the
  // enabled flag holds back enable, start and the frame callbacks, but not awake.
  r->setEnabled(false);
  go->setActive(true);
  stepFrames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.awake"}));
  r->setEnabled(true);
  stepFrames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update", "r.late"}));
}

TEST_F(Lifecycle, ChildOfInactiveParentFollowsParent) {
  auto* parent = GameObject::create("P");
  auto* child = GameObject::create("C", parent->transform());
  auto* r = child->addComponent<Recorder>();
  parent->setActive(false);
  // The child's own flag is not touched by the parent's switch. What changes is activeInHierarchy,
  // and the component's disable and enable calls follow that.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_FALSE(r->isActiveAndEnabled());
  parent->setActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.awake", "r.enable", "r.disable", "r.enable"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  auto* go = GameObject::create("A");
  go->addComponent<Spawner>();
  // In the frame that adds it, the Recorder gets awake and enable but no start, update or late
  // update. Its id changes after those two calls, hence "r." in this list and "added." in the
  // next, where its start comes even before the Spawner's update.
  stepFrames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"spawner.update", "r.awake", "r.enable"}));
  g_calls.clear();
  stepFrames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"added.start", "spawner.update", "added.update", "added.late"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateIsDeferredToEndOfFrame) {
  auto* go = GameObject::create("A");
  go->addComponent<SelfDestroyer>();
  auto* r = go->addComponent<Recorder>();
  Ref<Recorder> ref(r);
  g_calls.clear();
  // The marked object lives out its frame: the Recorder beside the killer still gets update and
  // late update, and only then disable and destroy.
  stepFrames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.start", "killer.update", "r.update", "r.late", "r.disable", "r.destroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyComponentKeepsObject) {
  auto* go = GameObject::create("A");
  auto* r = go->addComponent<Recorder>();
  Ref<GameObject> goRef(go);
  destroy(r);
  EXPECT_EQ(go->getComponent<Recorder>(), nullptr);  // destroyed-pending components are not found
  stepFrames(1);
  EXPECT_TRUE(goRef);
  // The one component left is the Transform, which the object had from the start.
  EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(Lifecycle, TimedDestroyUsesScaledTime) {
  auto* go = GameObject::create("A");
  Ref<GameObject> ref(go);
  // In frames of 0.02 s, four of them reach 0.08 s, short of the limit. Ten frames at time scale 0
  // add nothing, and two more at scale 1 bring the total to 0.12 s, past 0.1.
  destroy(go, 0.1f);
  stepFrames(4);  // 0.08 s
  EXPECT_TRUE(ref);
  Time::setTimeScale(0);
  stepFrames(10);
  EXPECT_TRUE(ref);
  Time::setTimeScale(1);
  stepFrames(2);
  EXPECT_FALSE(ref);
}

class PauseRecorder : public Behaviour {
  HM_COMPONENT(PauseRecorder)
 public:
  std::vector<std::string> seen;
  void onApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  void onApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
};

TEST_F(Lifecycle, ApplicationMessagesReachLiveBehavioursOnly) {
  auto* a = GameObject::create("A")->addComponent<PauseRecorder>();
  auto* b = GameObject::create("B")->addComponent<PauseRecorder>();
  // Switched off before the first message, b gets none of the three, although its component still
  // exists.
  b->gameObject()->setActive(false);
  pause(true);
  focus(false);
  pause(false);
  EXPECT_EQ(a->seen, (std::vector<std::string>{"pause", "blur", "resume"}));
  EXPECT_TRUE(b->seen.empty());
}

struct Unique : Behaviour {
  HM_COMPONENT(Unique)
 public:
  // Answering true makes a second addComponent of this type on the same object return null, so
  // callers have to check the result.
  bool disallowMultiple() const override { return true; }
};

TEST_F(Lifecycle, DisallowMultipleRefusesSecondCopy) {
  auto* go = GameObject::create("A");
  EXPECT_NE(go->addComponent<Unique>(), nullptr);
  EXPECT_EQ(go->addComponent<Unique>(), nullptr);
}

// Each pass of the frame reaches the behaviours whose types declare its callback, in the order they
// went live; a type says which through HM_COMPONENT, and one that does not (derived from a
// concrete type without its own) is given every callback.
class LateOnly : public Behaviour {
  HM_COMPONENT(LateOnly)
 public:
  std::string id = "late-only";
  void lateUpdate() override { g_calls.push_back(id + ".late"); }
};
class Stepper : public Behaviour {
 public:
  std::string id = "stepper";
  void fixedUpdate() override { g_calls.push_back(id + ".fixed"); }
};
// Its callbacks come from the base between it and Behaviour.
class ConcreteStepper : public Stepper {
  HM_COMPONENT(ConcreteStepper)
};
// An update(float) beside Behaviour's own update(): not a frame callback.
class ByHand : public Behaviour {
  HM_COMPONENT(ByHand)
 public:
  using Behaviour::update;
  // This overload would hide Behaviour's update() if the using line above did not bring it back
  // into view.
  void update(float) { g_calls.push_back("by-hand.update"); }
  void onGUI() override { g_calls.push_back("by-hand.gui"); }
};
// Derived from a concrete type without saying so itself.
class UnsaidLate : public Spawner {
 public:
  void lateUpdate() override { g_calls.push_back("unsaid.late"); }
};

static_assert(LateOnly::declaredFrameCallbacks() == kLateUpdateCallback);
static_assert(ConcreteStepper::declaredFrameCallbacks() == kFixedUpdateCallback);
static_assert(ByHand::declaredFrameCallbacks() == kGuiCallback);
// The mask covers frame callbacks alone: Recorder also overrides awake, start, enable, disable and
// destroy, and none of them adds a bit.
static_assert(Recorder::declaredFrameCallbacks() == (kUpdateCallback | kLateUpdateCallback));

TEST_F(Lifecycle, EachFramePassReachesTheBehavioursThatDeclareItsCallbackInOrder) {
  auto* go = GameObject::create("A");
  go->addComponent<LateOnly>();
  go->addComponent<Recorder>();
  auto* byHand = go->addComponent<ByHand>();
  go->addComponent<ConcreteStepper>();
  auto* unsaid = GameObject::create("B")->addComponent<UnsaidLate>();
  unsaid->done = true;  // spawns nothing
  EXPECT_EQ(byHand->frameCallbacks(), kGuiCallback);
  // UnsaidLate has only the HM_COMPONENT inherited from Spawner, which speaks for update alone.
  // Going by that would lose its lateUpdate, so it is entered for every pass instead.
  EXPECT_EQ(unsaid->frameCallbacks(), kAllFrameCallbacks);
  g_calls.clear();
  // The first frame also carries the Recorder's start, so it is run and its calls thrown away; the
  // next one shows the passes by themselves.
  stepFrames(1);
  g_calls.clear();
  stepFrames(1);  // a frame of the fixture's 0.02 s makes one fixed step
  EXPECT_EQ(g_calls, (std::vector<std::string>{"stepper.fixed", "r.update", "spawner.update", "late-only.late",
                                               "r.late", "unsaid.late", "by-hand.gui"}));
  // Switched off and on, a behaviour goes to the end of each pass it is in.
  go->getComponent<LateOnly>()->setEnabled(false);
  go->getComponent<LateOnly>()->setEnabled(true);
  g_calls.clear();
  stepFrames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"stepper.fixed", "r.update", "spawner.update", "r.late", "unsaid.late",
                                               "late-only.late", "by-hand.gui"}));
}

// Services found again and again keep their answer per engine: a later engine (even one built in
// the same memory) finds only its own, a service asked for before it exists is found once made,
// and a service's destructor that asks for one already gone finds nothing.
struct Early : EngineService {
  // -1 means the destructor has not run yet, 0 and 1 are the answers it got. The field is static
  // because it is read after the service that wrote it is gone.
  static inline int foundLateWhileDying = -1;
  // Filled in by the test after creation. The destructor follows this pointer, so it must be set
  // before the engine is torn down.
  Engine* engine = nullptr;
  ~Early() override;
};
struct Late : EngineService {
  static inline int foundEarlyWhileDying = -1;
  Engine* engine = nullptr;
  ~Late() override { foundEarlyWhileDying = engine->findService<Early>() != nullptr; }
};
// Defined down here because the body names Late, which is declared after Early.
Early::~Early() { foundLateWhileDying = engine->findService<Late>() != nullptr; }

TEST(EngineServices, AFoundServiceBelongsToItsOwnEngineAndLeavesWithIt) {
  std::optional<Engine> engine;
  // Both rounds use the same optional, so the second engine sits in the storage of the first; an
  // answer remembered by the engine's address alone would carry over and fail the null checks.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("engine " + std::to_string(round));
    engine.emplace();
    EXPECT_EQ(engine->findService<Early>(), nullptr);
    EXPECT_EQ(engine->findService<Late>(), nullptr);
    Early& early = engine->service<Early>();
    early.engine = &*engine;
    EXPECT_EQ(engine->findService<Early>(), &early);
    EXPECT_EQ(engine->findService<Late>(), nullptr) << "not there yet";
    Late& late = engine->service<Late>();
    late.engine = &*engine;
    EXPECT_EQ(engine->findService<Late>(), &late) << "found once made";
    EXPECT_EQ(&engine->service<Late>(), &late);
    EXPECT_EQ(engine->findService<Early>(), &early);
    // Set back in each round, so that answers left from the first cannot pass for those of the
    // second.
    Early::foundLateWhileDying = Late::foundEarlyWhileDying = -1;
    // Services go in reverse order of creation: Late dies while Early is still there and finds it
    // (1), then Early looks for Late and finds nothing (0).
    engine.reset();
    EXPECT_EQ(Late::foundEarlyWhileDying, 1) << "the newest goes first";
    EXPECT_EQ(Early::foundLateWhileDying, 0) << "a service already gone is not found";
  }
}

}  // namespace
}  // namespace hm

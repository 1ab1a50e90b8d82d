/*
 * Checks the Animator's state machine frame by frame: transitions, triggers, exit times, fades,
 * layers, events and the handling of bad input. The tests start from the small controller made by
 * idleAttack(), change it by index where they need more, and pass it to makeAnimator, which
 * compiles it and puts it on a new object. After that they set parameters, step frames of 0.02 s
 * and read the state info back. Transitions are taken inside a step, so a parameter set between
 * steps shows its effect after the next one, whereas play() takes effect at once. Receivers on the
 * same object record the events that fire.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

using PT = AnimatorControllerParameterType;
using CM = AnimatorConditionMode;

AnimatorControllerParameter param(const std::string& name, PT type) {
  AnimatorControllerParameter p;
  p.name = name;
  p.type = type;
  return p;
}

AnimatorCondition cond(CM mode, const std::string& parameter, float threshold = 0) {
  AnimatorCondition c;
  c.mode = mode;
  c.parameter = parameter;
  c.threshold = threshold;
  return c;
}

// Exit time and duration keep their defaults. The tests see such a transition completed within one
// frame as soon as its conditions hold, with no fade.
AnimatorStateTransition to(const std::string& dest, std::vector<AnimatorCondition> conds = {}) {
  AnimatorStateTransition t;
  t.destinationState = dest;
  t.conditions = std::move(conds);
  return t;
}

AnimatorState state(const std::string& name, float length, bool loop) {
  AnimatorState s;
  s.name = name;
  s.length = length;
  s.loop = loop;
  return s;
}

AnimationEvent event(const std::string& fn, float time) {
  AnimationEvent e;
  e.functionName = fn;
  e.time = time;
  return e;
}

// Idle (1 s loop) --Attack trigger--> Attack (0.5 s one-shot) --exit time 1--> Idle.
AnimatorControllerData idleAttack() {
  AnimatorControllerData d;
  d.parameters = {param("Attack", PT::Trigger), param("Speed", PT::Float), param("WeaponType", PT::Int),
                  param("IsDeath", PT::Bool)};
  AnimatorControllerLayer base;
  base.name = "Base Layer";
  base.defaultState = "Idle";
  AnimatorState idle = state("Idle", 1.0f, true);
  idle.transitions.push_back(to("Attack", {cond(CM::If, "Attack")}));
  AnimatorState attack = state("Attack", 0.5f, false);
  AnimatorStateTransition back = to("Idle");
  // With no conditions on it, the exit time is all that drives this transition. A transition with
  // neither is rejected by build().
  back.hasExitTime = true;
  back.exitTime = 1.0f;
  attack.transitions.push_back(back);
  // Tests reach in by position: states[0] is Idle, states[1] is Attack, and Idle's transitions[0]
  // is the one on the trigger. Another order here would make them edit the wrong state.
  base.states = {idle, attack};
  d.layers.push_back(base);
  return d;
}

// Holds a copy of the event, because the handler is only lent a reference to it.
struct Hit {
  int frame;
  AnimationEvent event;
};

// Takes the whole event object through the typed registry.
class EventRecorder : public Behaviour, public AnimationEventReceiver {
  HM_COMPONENT(EventRecorder)
 public:
  std::vector<Hit> hits;
  void awake() override {
    // Only these names are recorded, so a test that uses another event name has to add it here
    // before it can count hits.
    for (const char* name : {"Step", "AttackStartEvent", "AttackEndEvent"})
      registerAnimationEvent(name, [this](const AnimationEvent& e) { hits.push_back({Time::frameCount(), e}); });
  }
  bool usesFrameUpdates() const override { return false; }
};

// Takes only the text argument, through the plain message registry.
class TextReceiver : public Behaviour {
  HM_COMPONENT(TextReceiver)
 public:
  std::vector<std::string> texts;
  void awake() override {
    registerMessage("MOVEHELIAWAY", [this](const std::string& s) { texts.push_back(s); });
  }
  bool usesFrameUpdates() const override { return false; }
};

// Owns the controller for the test, since the animator is handed a plain pointer to it. A second
// makeAnimator call replaces both members and destroys the earlier controller, so the object that
// used it should be gone by then.
class AnimatorTest : public test::EngineFixture {
 protected:
  Animator* makeAnimator(AnimatorControllerData data, const std::string& name = "Hero") {
    controller = std::make_unique<AnimatorController>("Test");
    controller->build(std::move(data));
    go = GameObject::create(name);
    auto* a = go->addComponent<Animator>();
    a->setRuntimeAnimatorController(controller.get());
    return a;
  }
  std::unique_ptr<AnimatorController> controller;
  GameObject* go = nullptr;
};

TEST_F(AnimatorTest, TriggerMovesIdleToAttackAndBackAfterTheClip) {
  Animator* a = makeAnimator(idleAttack());
  stepFrames(3);
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Idle"));
  // A state answers to its short name and to the name with its layer in front.
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Base Layer.Idle"));

  a->setTrigger("Attack");
  EXPECT_TRUE(a->getBool("Attack"));
  stepFrames(1);
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Attack"));
  EXPECT_FALSE(a->getBool("Attack")) << "a trigger is used up by the transition that tests it";

  // 0.5 s at 0.02 s per frame: the exit time of 1 is reached in the 25th frame in Attack.
  stepFrames(24);
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Attack"));
  // The frame that takes the transition adds no time to Attack, so 24 frames count: 24 * 0.02 /
  // 0.5 = 0.96.
  EXPECT_NEAR(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.96f, 1e-4f);
  stepFrames(1);
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Idle"));
}

TEST_F(AnimatorTest, TriggerWithNoTransitionToTakeStaysSetUntilReset) {
  AnimatorControllerData d = idleAttack();
  // No transition tests Land, so nothing uses it up and it stays set over the frames until
  // resetTrigger.
  d.parameters.push_back(param("Land", PT::Trigger));
  Animator* a = makeAnimator(d);
  a->setTrigger("Land");
  stepFrames(5);
  EXPECT_TRUE(a->getBool("Land"));
  a->resetTrigger("Land");
  EXPECT_FALSE(a->getBool("Land"));
}

TEST_F(AnimatorTest, EventAtHalfFiresOncePerLoopInTheFrameThatReachesIt) {
  AnimatorControllerData d = idleAttack();
  AnimationEvent e = event("Step", 0.5f);
  e.stringParameter = "left";
  e.floatParameter = 2.5f;
  e.intParameter = 7;
  // Goes into Idle, which loops every second: 130 frames are 2.6 s and cross the event's time in
  // three loops.
  d.layers[0].states[0].events.push_back(e);
  makeAnimator(d);
  auto* rec = go->addComponent<EventRecorder>();

  stepFrames(130);
  ASSERT_EQ(rec->hits.size(), 3u);
  // The state's time reaches 0.5 (1.5, 2.5) in frames 25, 75 and 125.
  EXPECT_EQ(rec->hits[0].frame, 25);
  EXPECT_EQ(rec->hits[1].frame, 75);
  EXPECT_EQ(rec->hits[2].frame, 125);
  const AnimationEvent& got = rec->hits[0].event;
  EXPECT_EQ(got.stringParameter, "left");
  EXPECT_FLOAT_EQ(got.floatParameter, 2.5f);
  EXPECT_EQ(got.intParameter, 7);
  // Weight and state name are not set by the test; the animator fills them in when it fires the
  // event. The weight is full because no fade is running.
  EXPECT_FLOAT_EQ(got.animatorClipInfo.weight, 1.0f);
  EXPECT_EQ(got.stateName, "Idle");
}

TEST_F(AnimatorTest, EventsReachTextReceiversAndAMissingReceiverIsNoError) {
  AnimatorControllerData d = idleAttack();
  AnimationEvent text = event("MOVEHELIAWAY", 0.1f);
  text.stringParameter = "now";
  d.layers[0].states[0].events.push_back(text);
  d.layers[0].states[0].events.push_back(event("NobodyListens", 0.2f));
  makeAnimator(d);
  auto* rec = go->addComponent<TextReceiver>();
  // 20 frames are 0.4 s, past both event times but still within the first loop, so the text
  // arrives once and the event without a receiver has had its turn too.
  stepFrames(20);
  ASSERT_EQ(rec->texts.size(), 1u);
  EXPECT_EQ(rec->texts[0], "now");
  EXPECT_EQ(log->count(LogType::Error), 0u);
  EXPECT_EQ(log->count(LogType::Warning), 0u);
}

TEST_F(AnimatorTest, EventAtTheStartFiresOnEntryAndEachLoop) {
  AnimatorControllerData d = idleAttack();
  d.layers[0].states[1].events.push_back(event("AttackStartEvent", 0.0f));
  Animator* a = makeAnimator(d);
  auto* rec = go->addComponent<EventRecorder>();
  stepFrames(2);
  a->setTrigger("Attack");
  stepFrames(1);  // transition taken: Attack starts at 0
  EXPECT_TRUE(rec->hits.empty());
  stepFrames(1);  // first advance in Attack fires its time-0 event
  ASSERT_EQ(rec->hits.size(), 1u);
  // Frames 1 and 2 run in Idle, frame 3 takes the transition and frame 4 is the first to advance
  // Attack.
  EXPECT_EQ(rec->hits[0].frame, 4);
  // 40 more frames outlast Attack's 25, so the count also covers its end and the return to Idle.
  // The trigger is used up, so Attack is not entered again.
  stepFrames(40);
  EXPECT_EQ(rec->hits.size(), 1u) << "a one-shot state fires its events once";
}

TEST_F(AnimatorTest, DampedFloatApproachesTheTargetWithoutOvershoot) {
  Animator* a = makeAnimator(idleAttack());
  float last = 0;
  std::vector<float> values;
  for (int i = 0; i < 60; ++i) {
    // Takes the target, the damp time and the time step. Damping advances with the calls, not with
    // engine frames, so 60 calls stand for 1.2 s although no frame is stepped.
    a->setFloat("Speed", 1.0f, 0.1f, 0.02f);
    values.push_back(a->getFloat("Speed"));
  }
  EXPECT_GT(values[0], 0.0f);
  EXPECT_LT(values[0], 0.5f) << "one step of a 0.1 s damp moves only part of the way";
  for (float v : values) {
    EXPECT_GE(v, last);
    EXPECT_LE(v, 1.0f);
    last = v;
  }
  // Index 24 is the 25th call, and 25 * 0.02 s = 0.5 s.
  EXPECT_NEAR(values[24], 1.0f, 0.02f) << "about 0.5 s (five damp times) gets within 2%";
  EXPECT_NEAR(values.back(), 1.0f, 1e-3f);

  // An undamped set lands at once and forgets the damping speed.
  a->setFloat("Speed", -3.0f);
  EXPECT_FLOAT_EQ(a->getFloat("Speed"), -3.0f);
}

TEST_F(AnimatorTest, ConditionModesTable) {
  struct Case {
    const char* name;
    PT type;
    CM mode;
    float threshold;
    float f;
    int i;
    bool b;
    bool taken;
  };
  // A row fills in the one value its type reads; f, i and b are otherwise unused. The rows with
  // equal values show that Greater and Less are strict: 0.5 against a threshold of 0.5 is not
  // taken either way.
  const Case cases[] = {
      {"Speed", PT::Float, CM::Greater, 0.5f, 0.6f, 0, false, true},
      {"Speed", PT::Float, CM::Greater, 0.5f, 0.5f, 0, false, false},
      {"Speed", PT::Float, CM::Less, 0.5f, 0.4f, 0, false, true},
      {"Speed", PT::Float, CM::Less, 0.5f, 0.5f, 0, false, false},
      {"WeaponType", PT::Int, CM::Equals, 2, 0, 2, false, true},
      {"WeaponType", PT::Int, CM::Equals, 2, 0, 3, false, false},
      {"WeaponType", PT::Int, CM::NotEqual, 2, 0, 3, false, true},
      {"WeaponType", PT::Int, CM::Greater, 2, 0, 3, false, true},
      {"WeaponType", PT::Int, CM::Less, 2, 0, 2, false, false},
      {"IsDeath", PT::Bool, CM::If, 0, 0, 0, true, true},
      {"IsDeath", PT::Bool, CM::If, 0, 0, 0, false, false},
      {"IsDeath", PT::Bool, CM::IfNot, 0, 0, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(static_cast<int>(c.mode)));
    AnimatorControllerData d = idleAttack();
    // Replaces the whole list, so the condition under test is the only way out of Idle.
    d.layers[0].states[0].transitions = {to("Attack", {cond(c.mode, c.name, c.threshold)})};
    Animator* a = makeAnimator(d);
    switch (c.type) {
      case PT::Float: a->setFloat(c.name, c.f); break;
      case PT::Int: a->setInteger(c.name, c.i); break;
      default: a->setBool(c.name, c.b); break;
    }
    // One update is enough to decide a row, as the transition has no exit time to wait for.
    a->update(0.02f);
    EXPECT_EQ(a->getCurrentAnimatorStateInfo(0).isName("Attack"), c.taken);
    // The next pass replaces the controller, so the animator that uses this one is destroyed
    // first.
    destroyImmediate(go);
  }
}

TEST_F(AnimatorTest, LoopExitTimeBelowOneIsTestedOncePerLoop) {
  AnimatorControllerData d = idleAttack();
  AnimatorStateTransition t = to("Attack", {cond(CM::If, "IsDeath")});
  // Both must hold: the condition counts only in the frame where the state's time crosses 0.5, 1.5
  // and so on. Set at 0.6, IsDeath therefore has to wait for 1.5, which is frame 75.
  t.hasExitTime = true;
  t.exitTime = 0.5f;
  d.layers[0].states[0].transitions = {t};
  Animator* a = makeAnimator(d);
  stepFrames(30);  // past 0.5 of the first loop with the condition false
  a->setBool("IsDeath", true);
  stepFrames(44);  // time 1.48: not yet at the next loop's 0.5
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Idle"));
  stepFrames(1);  // 1.50
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Attack"));
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnDestination) {
  AnimatorControllerData d = idleAttack();
  d.layers[0].states.push_back(state("Death", 2.0f, false));
  d.layers[0].anyStateTransitions.push_back(to("Death", {cond(CM::If, "IsDeath")}));
  Animator* a = makeAnimator(d);
  a->setTrigger("Attack");
  // The first frame takes the trigger's transition and the second advances Attack.
  stepFrames(2);
  ASSERT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Attack"));
  a->setBool("IsDeath", true);
  stepFrames(1);
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Death"));
  stepFrames(10);
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Death"));
  // IsDeath stays true the whole time. If the transition were taken again, Death would keep
  // starting over; instead 10 frames give 0.2 s of its 2 s, which is 0.1.
  EXPECT_NEAR(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, CrossFadeBlendsBothStatesEventsByWeightThenSettles) {
  AnimatorControllerData d = idleAttack();
  d.layers[0].states[0].transitions[0].duration = 0.2f;
  d.layers[0].states[0].events.push_back(event("Step", 0.1f));
  d.layers[0].states[1].events.push_back(event("AttackStartEvent", 0.0f));
  Animator* a = makeAnimator(d);
  auto* rec = go->addComponent<EventRecorder>();
  a->setTrigger("Attack");
  stepFrames(1);
  EXPECT_TRUE(a->isInTransition(0));
  // While the fade runs, the state being left still counts as current and the one being entered is
  // reported as next.
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Idle"));
  EXPECT_TRUE(a->getNextAnimatorStateInfo(0).isName("Attack"));
  // The fade began in frame 1 and gains 0.1 per frame: Attack's start event fires in frame 2 at
  // weight 0.1, Idle reaches 0.1 in frame 5 at weight 1 - 0.4.
  stepFrames(4);
  ASSERT_EQ(rec->hits.size(), 2u);
  EXPECT_EQ(rec->hits[0].event.functionName, "AttackStartEvent");
  EXPECT_EQ(rec->hits[0].frame, 2);
  EXPECT_NEAR(rec->hits[0].event.animatorClipInfo.weight, 0.1f, 1e-4f);
  EXPECT_EQ(rec->hits[1].event.functionName, "Step");
  EXPECT_EQ(rec->hits[1].frame, 5);
  EXPECT_NEAR(rec->hits[1].event.animatorClipInfo.weight, 0.6f, 1e-4f);
  stepFrames(6);
  EXPECT_FALSE(a->isInTransition(0));
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Attack"));
  // Attack keeps the time it gathered during the fade instead of starting again when it becomes
  // current: 11 frames less the one that began the fade are 0.2 s, and 0.2 / 0.5 = 0.4.
  EXPECT_NEAR(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndHashesAreInterchangeableWithNames) {
  Animator* a = makeAnimator(idleAttack());
  // Fixed numbers pin the hash itself. Comparing only a name with its own hash would still pass
  // after a change to the function.
  EXPECT_EQ(Animator::stringToHash("Attack"), 1080829965);
  EXPECT_EQ(Animator::stringToHash("Idle"), 2081823275);
  a->play("Attack");
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Attack"));
  EXPECT_EQ(a->getCurrentAnimatorStateInfo(0).shortNameHash, Animator::stringToHash("Attack"));
  // The third argument is a start point as a fraction of the state, on layer 0. It can be read
  // back without stepping a frame.
  a->play(Animator::stringToHash("Idle"), 0, 0.25f);
  EXPECT_NEAR(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-6f);

  a->setInteger(Animator::stringToHash("WeaponType"), 3);
  EXPECT_EQ(a->getInteger("WeaponType"), 3);
  a->setBool("IsDeath", true);
  EXPECT_TRUE(a->getBool(Animator::stringToHash("IsDeath")));

  // An unknown state leaves the animator where it was, here in the Idle entered above.
  a->play("NoSuchState");
  EXPECT_TRUE(log->contains("'NoSuchState' could not be found", LogType::Warning));
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Idle"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnOnceAndChangeNothing) {
  Animator* a = makeAnimator(idleAttack());
  for (int i = 0; i < 5; ++i) a->setFloat("isReloading", 1.0f);
  a->setFloat("WeaponType", 2.0f);  // an int parameter
  a->setFloat("Speed", std::nanf(""));
  // Three in all: one for the five isReloading calls together, one for the wrong type and one for
  // the value that is not a number. The last is refused, so Speed stays at 0.
  EXPECT_EQ(log->count(LogType::Warning), 3u);
  EXPECT_TRUE(log->contains("'isReloading' does not exist", LogType::Warning));
  EXPECT_TRUE(log->contains("'WeaponType' as a float, but it is an int", LogType::Warning));
  EXPECT_EQ(a->getInteger("WeaponType"), 0);
  EXPECT_FLOAT_EQ(a->getFloat("Speed"), 0.0f);
}

TEST_F(AnimatorTest, LayersByNameWithWeights) {
  AnimatorControllerData d = idleAttack();
  AnimatorControllerLayer hands;
  hands.name = "Hands";
  // No default state is named for this layer, yet it starts in Grip, its only state.
  hands.states = {state("Grip", 1.0f, true)};
  d.layers.push_back(hands);
  Animator* a = makeAnimator(d);
  EXPECT_EQ(a->layerCount(), 2);
  EXPECT_EQ(a->getLayerIndex("Hands"), 1);
  EXPECT_EQ(a->getLayerIndex("Legs"), -1);
  // A layer added without a weight starts at 0, but it still runs its own states, as the checks
  // after the step show.
  EXPECT_FLOAT_EQ(a->getLayerWeight(1), 0.0f);
  a->setLayerWeight(1, 0.75f);
  EXPECT_FLOAT_EQ(a->getLayerWeight(1), 0.75f);
  a->setLayerWeight(0, 0.2f);
  EXPECT_FLOAT_EQ(a->getLayerWeight(0), 1.0f) << "the first layer always counts fully";
  a->setLayerWeight(5, 1.0f);
  EXPECT_TRUE(log->containsError("no layer with index 5"));
  stepFrames(1);
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(1).isName("Grip"));
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(1).isName("Hands.Grip"));
}

TEST_F(AnimatorTest, DisablingResetsToDefaultsUnlessTheStateIsKept) {
  Animator* a = makeAnimator(idleAttack());
  a->setInteger("WeaponType", 2);
  a->play("Attack");
  // The first half switches the whole object, the second only the component. Both count as
  // disabling, and keepAnimatorStateOnDisable decides whether state and parameters survive.
  go->setActive(false);
  go->setActive(true);
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Idle"));
  EXPECT_EQ(a->getInteger("WeaponType"), 0);

  a->keepAnimatorStateOnDisable = true;
  a->play("Attack");
  a->setInteger("WeaponType", 2);
  a->setEnabled(false);
  a->setEnabled(true);
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Attack"));
  EXPECT_EQ(a->getInteger("WeaponType"), 2);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsButManualUpdateAdvances) {
  Animator* a = makeAnimator(idleAttack());
  a->keepAnimatorStateOnDisable = true;
  a->setEnabled(false);
  stepFrames(10);
  // Engine frames pass a disabled animator by, so ten of them add nothing.
  EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  a->update(0.15f);
  EXPECT_NEAR(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.15f, 1e-6f);
  a->setSpeed(2.0f);
  a->update(0.1f);
  // The speed applies to update() too: 0.15 + 0.1 * 2 = 0.35 of a state that is 1 s long.
  EXPECT_NEAR(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.35f, 1e-6f);
}

TEST_F(AnimatorTest, SpeedParameterScalesTheState) {
  AnimatorControllerData d = idleAttack();
  d.parameters.push_back(param("AttackSpeed", PT::Float));
  // Set before the controller is built, so the parameter starts at 2 and the test never has to set
  // it.
  d.parameters.back().defaultFloat = 2.0f;
  d.layers[0].states[1].speedParameter = "AttackSpeed";
  Animator* a = makeAnimator(d);
  a->play("Attack");
  stepFrames(5);  // 0.1 s at twice the speed of a 0.5 s state
  EXPECT_NEAR(a->getCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
  EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).speedMultiplier, 2.0f);
}

TEST_F(AnimatorTest, MotionClipsPoseTheObjectAndBlendInCrossFades) {
  AnimatorControllerData d = idleAttack();
  auto bob = std::make_shared<AnimationClip>("Bob");
  bob->setCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::linear(0, 0, 1, 1));
  auto punch = std::make_shared<AnimationClip>("Punch");
  // Equal end values hold the scale at 2. With a rest value of 1, the part above 1 is then the
  // weight of Punch itself.
  punch->setCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::linear(0, 2, 0.5f, 2));
  d.clips = {bob, punch};
  d.layers[0].states[0].motion = "Bob";
  d.layers[0].states[1].motion = "Punch";
  d.layers[0].states[0].transitions[0].duration = 0.1f;
  Animator* a = makeAnimator(d);
  stepFrames(10);
  EXPECT_NEAR(go->transform()->localPosition().y, 0.2f, 1e-4f);
  EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-5f);
  a->setTrigger("Attack");
  stepFrames(3);  // 0.04 s into a 0.1 s fade: Punch weighs 0.4 (the fade started in the first frame)
  EXPECT_NEAR(go->transform()->localScale().x, 1.0f + 0.4f * 1.0f, 1e-3f);
  // Seven frames of 0.02 s since the fade began are 0.14 s, past its 0.1 s, so Punch counts fully.
  stepFrames(5);
  EXPECT_NEAR(go->transform()->localScale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(go->transform()->localPosition().y, 0.0f, 1e-4f) << "Punch leaves y alone: back at rest";
}

TEST_F(AnimatorTest, OverrideAndAdditiveLayersBlendOverTheBaseByTheirWeights) {
  AnimatorControllerData d = idleAttack();
  auto bob = std::make_shared<AnimationClip>("Bob");
  bob->setCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::linear(0, 0, 1, 1));
  auto lift = std::make_shared<AnimationClip>("Lift");
  lift->setCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::constant(0, 1, 2));
  d.clips = {bob, lift};
  d.layers[0].states[0].motion = "Bob";
  AnimatorControllerLayer over;
  over.name = "Over";
  over.defaultWeight = 0.5f;
  over.states = {state("Lift", 1.0f, true)};
  over.states[0].motion = "Lift";
  // Copies the state and its motion as well, so both upper layers play Lift and differ only in
  // name, weight and blending mode.
  AnimatorControllerLayer add = over;
  add.name = "Add";
  add.defaultWeight = 0.25f;
  add.blendingMode = AnimatorLayerBlendingMode::Additive;
  d.layers.push_back(over);
  d.layers.push_back(add);
  Animator* a = makeAnimator(d);
  stepFrames(10);  // base y = 0.2
  // Override: lerp(0.2, 2, 0.5) = 1.1; additive: + 0.25 * (2 - rest 0) = 1.6.
  EXPECT_NEAR(go->transform()->localPosition().y, 1.6f, 1e-4f);
  a->setLayerWeight(1, 0.0f);
  a->setLayerWeight(2, 0.0f);
  // With both upper weights at 0 the base shows alone, one frame further on: 11 * 0.02 = 0.22.
  stepFrames(1);
  EXPECT_NEAR(go->transform()->localPosition().y, 0.22f, 1e-4f);
}

TEST_F(AnimatorTest, ClonedLiveAnimatorCarriesOnFromTheOriginalsState) {
  Animator* a = makeAnimator(idleAttack());
  a->play("Attack", 0, 0.3f);
  a->setInteger("WeaponType", 4);
  GameObject* copy = instantiate(go);
  auto* b = copy->getComponent<Animator>();
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->getCurrentAnimatorStateInfo(0).isName("Attack"));
  EXPECT_EQ(b->getInteger("WeaponType"), 4);
  stepFrames(1);
  // The copy starts from the original's 0.3, and one frame adds 0.02 / 0.5 = 0.04.
  EXPECT_NEAR(b->getCurrentAnimatorStateInfo(0).normalizedTime, 0.34f, 1e-4f);
}

// Kept outside the component, because the count is read after the component has been destroyed.
// The test sets it back to 0 before use.
int g_selfDestroyCalls = 0;

// Switches the animator off and destroys its own object from inside an event.
class SelfDestroyOnEvent : public Behaviour, public AnimationEventReceiver {
  HM_COMPONENT(SelfDestroyOnEvent)
 public:
  void awake() override {
    registerAnimationEvent("ExplosionFinish", [this](const AnimationEvent&) {
      // Counted first, before the handler switches the animator off and destroys the object it
      // runs on.
      ++g_selfDestroyCalls;
      if (auto* a = gameObject()->getComponent<Animator>()) a->setEnabled(false);
      destroy(gameObject());
    });
  }
  bool usesFrameUpdates() const override { return false; }
};

TEST_F(AnimatorTest, HandlerThatDisablesAndDestroysDuringEventsIsSafe) {
  AnimatorControllerData d = idleAttack();
  d.layers[0].states[0].events.push_back(event("ExplosionFinish", 0.04f));
  // Two equal events fall due in the same frame, the second, so one is still waiting when the
  // first handler destroys the object.
  d.layers[0].states[0].events.push_back(event("ExplosionFinish", 0.04f));
  makeAnimator(d);
  g_selfDestroyCalls = 0;
  go->addComponent<SelfDestroyOnEvent>();
  // The Ref turns false once the object is gone, whereas the fixture's plain pointer go would not
  // show it.
  Ref<GameObject> alive = go;
  stepFrames(2);
  EXPECT_FALSE(alive);
  EXPECT_EQ(g_selfDestroyCalls, 1) << "the second event of the frame died with the object";
  // Further frames with the object gone, to show that nothing is left behind that still tries to
  // run it.
  stepFrames(3);
}

TEST_F(AnimatorTest, BadControllerDataIsReportedAndDropped) {
  AnimatorControllerData d = idleAttack();
  // Each addition breaks one rule: an unknown target, an unknown parameter, a number comparison on
  // a Bool, a transition that nothing can trigger, and a second state with a name already in use.
  d.layers[0].states[0].transitions.push_back(to("Nowhere", {cond(CM::If, "Attack")}));
  d.layers[0].states[0].transitions.push_back(to("Attack", {cond(CM::If, "Missing")}));
  d.layers[0].states[0].transitions.push_back(to("Attack", {cond(CM::Greater, "IsDeath", 1)}));
  d.layers[0].states[0].transitions.push_back(to("Attack"));
  d.layers[0].states.push_back(state("Idle", 1.0f, true));
  AnimatorController c("Broken");
  // False reports that something was dropped, not that nothing was built: the compiled data below
  // still holds the valid parts, two states and Idle's original transition.
  EXPECT_FALSE(c.build(d));
  EXPECT_TRUE(log->containsError("unknown state 'Nowhere'"));
  EXPECT_TRUE(log->containsError("unknown parameter 'Missing'"));
  EXPECT_TRUE(log->containsError("does not suit the parameter's type"));
  EXPECT_TRUE(log->containsError("neither conditions nor an exit time"));
  EXPECT_TRUE(log->containsError("state 'Idle' appears twice"));
  ASSERT_EQ(c.compiled()->layers.size(), 1u);
  EXPECT_EQ(c.compiled()->layers[0].states.size(), 2u);
  EXPECT_EQ(c.compiled()->layers[0].states[0].transitions.size(), 1u) << "only the good transition is left";
}

TEST_F(AnimatorTest, AnimatorWithoutControllerDoesNothingAndSaysSoOnce) {
  go = GameObject::create("Empty");
  auto* a = go->addComponent<Animator>();
  a->setTrigger("Attack");
  a->setFloat("Speed", 1.0f);
  a->play("Idle");
  stepFrames(2);
  EXPECT_FALSE(a->getCurrentAnimatorStateInfo(0).valid);
  // Three calls and two frames share a single warning. State info can still be asked for and comes
  // back marked as not valid.
  EXPECT_EQ(log->count(LogType::Warning), 1u);
}

}  // namespace
}  // namespace hm

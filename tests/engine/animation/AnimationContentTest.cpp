/*
 * Feeds animation data through the running engine and compares poses, states and logged errors
 * with worked values. The controller tests write JSON into a private content root, load it through
 * Resources and hand it to an Animator. The LegacyAnimation tests play clips on an Animation
 * component, and the last two tests use AnimationClip without a game object. Playback advances
 * through stepFrames at 0.02 s a frame, so 10 frames are 0.2 s of clip time at normal speed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

// Points Resources at a private content folder for one test.
class ContentFolder {
 public:
  // The old root is read in the initialiser list, before the body replaces it. Read any later, it
  // would be the new root and the destructor would restore nothing.
  explicit ContentFolder(const std::filesystem::path& root) : previous_(Resources::contentRoot()), root_(root) {
    Resources::setContentRoot(root.string());
  }
  ~ContentFolder() { Resources::setContentRoot(previous_); }
  void write(const std::string& relative, const std::string& text) const {
    // Resources looks under this subfolder and is asked without the extension:
    // Animators/Zombie.json is loaded as Animators/Zombie.
    auto p = root_ / "resources" / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

 private:
  std::string previous_;
  std::filesystem::path root_;
};

// Idle leaves for Walk when MovementSpeed exceeds 0.6, so the default of 0.5 holds it there.
// Attack is entered from any state and returns to Idle at its end. Keys are pairs of time and
// value: Bob lifts Body to 0.1 at 0.5 s and brings it back by 1 s. Hands names no defaultState and
// the Attack condition no mode, so both rest on defaults.
const char* kZombie = R"({
  "parameters": [
    {"name": "PlayerInRange", "type": "Bool"},
    {"name": "Attack", "type": "Trigger"},
    {"name": "MovementSpeed", "type": "Float", "default": 0.5},
    {"name": "WeaponType", "type": "Int", "default": 2}
  ],
  "clips": {
    "Bob": {"length": 1, "wrapMode": "Loop",
            "curves": [{"path": "Body", "property": "localPosition.y", "keys": [[0, 0], [0.5, 0.1], [1, 0]]}]}
  },
  "layers": [
    {"name": "FullBodyAnims", "defaultState": "Idle",
     "states": [
       {"name": "Idle", "length": 1, "motion": "Bob",
        "events": [{"time": 0.5, "function": "Step", "string": "L", "float": 1.5, "int": 3}],
        "transitions": [{"to": "Walk", "conditions": [{"parameter": "MovementSpeed", "mode": "Greater", "threshold": 0.6}]}]},
       {"name": "Walk", "length": 0.8, "tag": "Moving"},
       {"name": "Attack", "length": 0.5, "loop": false, "transitions": [{"to": "Idle", "exitTime": 1}]}
     ],
     "anyState": [{"to": "Attack", "conditions": [{"parameter": "Attack"}]}]},
    {"name": "Hands", "weight": 0.5, "blending": "Additive", "states": [{"name": "Grip"}]}
  ]
})";

class AnimationContent : public test::EngineFixture {};

TEST_F(AnimationContent, ControllerLoadsFromContentAndRuns) {
  ContentFolder content(dataDir / "content");
  content.write("Animators/Zombie.json", kZombie);
  auto* c = Resources::load<AnimatorController>("Animators/Zombie");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Resources::load<AnimatorController>("Animators/Zombie"), c) << "loaded once, shared";
  EXPECT_EQ(log->count(LogType::Error), 0u);

  GameObject* go = GameObject::create("Zombie");
  // The curve path in the clip is Body, so this child has to carry that name to be posed.
  GameObject* body = GameObject::create("Body", go->transform());
  auto* a = go->addComponent<Animator>();
  a->setRuntimeAnimatorController(c);
  EXPECT_FLOAT_EQ(a->getFloat("MovementSpeed"), 0.5f);
  EXPECT_EQ(a->getInteger("WeaponType"), 2);
  EXPECT_EQ(a->getLayerIndex("Hands"), 1);
  EXPECT_FLOAT_EQ(a->getLayerWeight(1), 0.5f);

  // 25 frames reach 0.5 s, the key where Bob peaks at 0.1. MovementSpeed is still 0.5, so Idle is
  // still playing.
  stepFrames(25);
  EXPECT_NEAR(body->transform()->localPosition().y, 0.1f, 1e-4f) << "the Bob clip poses the child";

  a->setFloat("MovementSpeed", 0.7f);
  stepFrames(1);
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Walk"));
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isTag("Moving"));

  a->setTrigger("Attack");
  stepFrames(1);
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Attack"));
  // Attack lasts 0.5 s, so the 25th frame reaches its exit time. The check has to come in that
  // very frame: MovementSpeed is still 0.7, which meets Idle's condition for Walk again.
  stepFrames(25);
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Idle"));
}

TEST_F(AnimationContent, BrokenControllerFilesAreReportedWithSafeFallbacks) {
  ContentFolder content(dataDir / "content");
  content.write("Animators/NotJson.json", "{ states: nope");
  content.write("Animators/Typos.json", R"({
    "parameters": [{"name": "Speed", "type": "Double"}],
    "layers": [{"name": "Base", "states": [{"name": "Idle", "length": "long", "loop": 1}]}]
  })");

  auto* broken = Resources::load<AnimatorController>("Animators/NotJson");
  // A file that cannot be parsed still gives an object, not null; the failure shows in the log and
  // in hasController() below.
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(log->containsError("is not valid JSON"));
  GameObject* go = GameObject::create("A");
  auto* a = go->addComponent<Animator>();
  a->setRuntimeAnimatorController(broken);
  EXPECT_FALSE(a->hasController());

  auto* typos = Resources::load<AnimatorController>("Animators/Typos");
  ASSERT_NE(typos, nullptr);
  EXPECT_TRUE(log->containsError("unknown type 'Double'"));
  EXPECT_TRUE(log->containsError("'length' should be a number"));
  EXPECT_TRUE(log->containsError("'loop' should be true or false"));
  a->setRuntimeAnimatorController(typos);
  ASSERT_TRUE(a->hasController());
  EXPECT_FLOAT_EQ(a->getCurrentAnimatorStateInfo(0).length, 1.0f) << "defaults stand in for bad values";
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).loop);

  EXPECT_FALSE(a->setController("Animators/Missing"));
  EXPECT_TRUE(log->containsError("no animator controller at 'Animators/Missing'"));
}

TEST_F(AnimationContent, ControllerPathOnATemplateIsLoadedWhenTheCopyWakes) {
  ContentFolder content(dataDir / "content");
  content.write("Animators/Zombie.json", kZombie);
  Resources::registerTemplate("Test/AnimatedZombie", [] {
    GameObject* root = GameObject::create("AnimatedZombie");
    // Only the path is set on the template. The copy loads it on waking, so the file and the
    // content root must still be in place at the instantiate below.
    root->addComponent<Animator>()->controllerPath = "Animators/Zombie";
    return root;
  });
  GameObject* copy = instantiate(Resources::loadTemplate("Test/AnimatedZombie"));
  auto* a = copy->getComponent<Animator>();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->hasController());
  EXPECT_TRUE(a->getCurrentAnimatorStateInfo(0).isName("Idle"));
}

// ---- legacy clips ----

struct Calls {
  std::vector<std::string> names;
};
// Global because the handler below captures nothing. Entries carry the frame number, so a test can
// check when a call came as well as how often.
Calls g_calls;

class ClipListener : public Behaviour {
  HM_COMPONENT(ClipListener)
 public:
  void awake() override {
    registerInvokable("EndAnimation", [] { g_calls.names.push_back("EndAnimation@" + std::to_string(Time::frameCount())); });
  }
  bool usesFrameUpdates() const override { return false; }
};

// Scale x runs from 1 at 0 s to 2 at 0.4 s, so it is 1.5 half way. The event sits on the last
// instant of the clip, where stopping or looping could lose it or fire it twice.
std::shared_ptr<AnimationClip> punchClip(WrapMode mode) {
  auto c = std::make_shared<AnimationClip>("Punch");
  c->setCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::linear(0, 1, 0.4f, 2));
  c->wrapMode = mode;
  AnimationEvent e;
  e.functionName = "EndAnimation";
  e.time = 0.4f;
  c->addEvent(e);
  return c;
}

class LegacyAnimation : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // g_calls outlives a test, so calls left by an earlier one would spoil the counts.
    g_calls.names.clear();
  }
};

TEST_F(LegacyAnimation, OnceClipPlaysToItsEndShowsTheLastFrameAndStops) {
  GameObject* go = GameObject::create("Box");
  go->addComponent<ClipListener>();
  auto* anim = go->addComponent<Animation>();
  anim->playAutomatically = false;
  anim->addClip(punchClip(WrapMode::Once));
  EXPECT_FALSE(anim->isPlaying());
  ASSERT_TRUE(anim->play("Punch"));
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_TRUE(anim->isPlaying("Punch"));
  stepFrames(10);
  EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(anim->state("Punch")->time, 0.2f, 1e-5f);
  // 20 frames in all reach 0.4 s. The object keeps the end pose while the state's own time goes
  // back to 0, and the event still fires in frame 20, the one that stops the clip.
  stepFrames(10);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_NEAR(go->transform()->localScale().x, 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(anim->state("Punch")->time, 0.0f);
  ASSERT_EQ(g_calls.names.size(), 1u);
  EXPECT_EQ(g_calls.names[0], "EndAnimation@20");
}

TEST_F(LegacyAnimation, StateSpeedLoopingAndStop) {
  GameObject* go = GameObject::create("Box");
  go->addComponent<ClipListener>();
  auto* anim = go->addComponent<Animation>();
  anim->playAutomatically = false;
  anim->addClip(punchClip(WrapMode::Loop));
  anim->play();
  (*anim)["Punch"]->speed = 2.0f;
  stepFrames(25);  // 1 s of clip time: two and a half loops of 0.4 s
  EXPECT_TRUE(anim->isPlaying());
  // Clip time passes the end at 0.4 s and 0.8 s, hence two calls. The remaining 1.0 - 0.8 = 0.2 s
  // is half a loop, which gives a scale of 1.5.
  EXPECT_EQ(g_calls.names.size(), 2u);
  EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-3f);
  anim->stop();
  EXPECT_FALSE(anim->isPlaying());
  stepFrames(5);
  EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-3f) << "a stopped clip leaves the object alone";
}

TEST_F(LegacyAnimation, PlayAutomaticallyOnEnableGetClipAndUnknownClips) {
  GameObject* go = GameObject::create("Box");
  // Inactive while the clip is added, so that switching the object on is what starts it, with a
  // clip already there to play.
  go->setActive(false);
  auto* anim = go->addComponent<Animation>();
  // The name given here is the one used for lookup: Pop is found, the clip's own name Punch is
  // not.
  anim->addClip(*punchClip(WrapMode::ClampForever), "Pop");
  EXPECT_NE(anim->getClip("Pop"), nullptr);
  EXPECT_EQ(anim->getClip("Punch"), nullptr);
  EXPECT_FLOAT_EQ(anim->getClip("Pop")->length(), 0.4f);
  go->setActive(true);
  EXPECT_TRUE(anim->isPlaying("Pop"));
  stepFrames(40);
  EXPECT_TRUE(anim->isPlaying()) << "ClampForever holds the last frame and keeps playing";
  EXPECT_FALSE(anim->play("Nope"));
  EXPECT_TRUE(log->contains("'Nope' could not be played", LogType::Warning));
}

TEST_F(LegacyAnimation, CrossFadeMovesTheWeightOverThenStopsTheOldClip) {
  GameObject* go = GameObject::create("Box");
  auto* anim = go->addComponent<Animation>();
  anim->playAutomatically = false;
  AnimationClip low("Low"), high("High");
  low.setCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::constant(0, 1, 0));
  high.setCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::constant(0, 1, 4));
  low.wrapMode = high.wrapMode = WrapMode::Loop;
  anim->addClip(low);
  anim->addClip(high);
  anim->play("Low");
  stepFrames(2);
  // The fade takes 0.2 / 0.02 = 10 frames. After 5, High weighs 0.5 and y is half way from 0 to 4;
  // after 10, High alone is left at 4 and Low has stopped.
  anim->crossFade("High", 0.2f);
  stepFrames(5);
  EXPECT_NEAR(anim->state("High")->weight, 0.5f, 1e-4f);
  EXPECT_NEAR(go->transform()->localPosition().y, 2.0f, 1e-3f);
  stepFrames(5);
  EXPECT_FALSE(anim->isPlaying("Low"));
  EXPECT_TRUE(anim->isPlaying("High"));
  EXPECT_NEAR(go->transform()->localPosition().y, 4.0f, 1e-4f);
}

TEST_F(LegacyAnimation, SampleAnimationAtStartAndEnd) {
  GameObject* go = GameObject::create("Lid");
  GameObject* lid = GameObject::create("Hinge", go->transform());
  AnimationClip clip("Open");
  clip.setCurve("Hinge", AnimatedProperty::LocalEulerAnglesX, AnimationCurve::linear(0, 0, 1, -60));
  clip.setCurve("Hinge", AnimatedProperty::Active, AnimationCurve::linear(0, 0, 1, 1));
  clip.sampleAnimation(*go, clip.length());
  // Read back from the transform, -60 appears as the equal angle 300.
  EXPECT_NEAR(lid->transform()->localEulerAngles().x, 300.0f, 1e-3f);
  EXPECT_TRUE(lid->activeSelf());
  clip.sampleAnimation(*go, 0.0f);
  EXPECT_NEAR(lid->transform()->localEulerAngles().x, 0.0f, 1e-3f);
  EXPECT_FALSE(lid->activeSelf()) << "clips switch objects on and off";
}

TEST(AnimationClipJson, WrapTimeTable) {
  struct Case {
    WrapMode mode;
    float time;
    float expected;
  };
  // The clip length is 1 throughout. Once and ClampForever stop at the ends, Loop wraps in both
  // directions (-0.25 becomes 0.75), and PingPong runs backwards on the second pass: 1.25 becomes
  // 2 - 1.25 = 0.75, while 2.25 is 0.25 into the next forward pass.
  const Case cases[] = {
      {WrapMode::Once, 1.5f, 1.0f},    {WrapMode::Once, -0.5f, 0.0f},      {WrapMode::Loop, 1.25f, 0.25f},
      {WrapMode::Loop, -0.25f, 0.75f}, {WrapMode::PingPong, 1.25f, 0.75f}, {WrapMode::PingPong, 2.25f, 0.25f},
      {WrapMode::ClampForever, 9.0f, 1.0f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(AnimationClip::wrapTime(c.time, 1.0f, c.mode), c.expected, 1e-5f)
        << "mode " << static_cast<int>(c.mode) << " at " << c.time;
}

TEST(AnimationClipJson, ReadsCurvesEventsAndReportsBadEntries) {
  test::LogCapture log;
  AnimationClip clip("Spin");
  // Bad entries do not fail the load: the unknown property, the keys that are no list and the
  // nameless event are logged and dropped, and the rest is kept.
  ASSERT_TRUE(clip.loadFromJson(R"({
    "wrapMode": "PingPong",
    "curves": [
      {"property": "localEulerAngles.y", "keys": [[0, 0, 0, 360], [1, 360, 360, 0]]},
      {"property": "colour.r", "keys": [[0, 1]]},
      {"property": "localScale.x", "keys": "big"}
    ],
    "events": [{"time": 0.5, "function": "Half"}, {"time": 0.1}]
  })"));
  EXPECT_EQ(clip.wrapMode, WrapMode::PingPong);
  ASSERT_EQ(clip.curves().size(), 1u);
  EXPECT_NEAR(clip.curves()[0].curve.evaluate(0.5f), 180.0f, 1e-3f);
  // The text gives no length, so it follows from the last key, at 1.
  EXPECT_FLOAT_EQ(clip.length(), 1.0f);
  ASSERT_EQ(clip.events().size(), 1u);
  EXPECT_EQ(clip.events()[0].functionName, "Half");
  EXPECT_TRUE(log.containsError("unknown animated property 'colour.r'"));
  EXPECT_TRUE(log.containsError("a curve needs a list of keys"));
  EXPECT_TRUE(log.containsError("an event without a 'function' name"));
  EXPECT_FALSE(clip.loadFromJson("[1, 2]"));
}

}  // namespace
}  // namespace hm

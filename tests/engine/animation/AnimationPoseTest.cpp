#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

// Switched off, it takes another object down with it at once.
class DestroysOnDisable : public Behaviour {
  HM_COMPONENT(DestroysOnDisable)
 public:
  GameObject* victim = nullptr;
  void onDisable() override {
    if (GameObject* v = victim) {
      victim = nullptr;
      destroyImmediate(v);
    }
  }
  bool usesFrameUpdates() const override { return false; }
};

class AnimationPoses : public test::EngineFixture {
 protected:
  void SetUp() override {
    test::EngineFixture::SetUp();
    root = GameObject::create("Walker");
    arm = GameObject::create("Arm", root->transform());
    arm->transform()->setLocalPosition({0.5f, 1, 0});
  }
  // One frame of a single clip at full weight, as an animator with one layer plays it.
  void play(AnimationPose& pose, const AnimationClip& clip, float time) {
    pose.begin();
    pose.beginLayer();
    pose.addClip(*root, clip, time, 1.0f);
    pose.endLayer(1.0f, false, 1.0f);
    pose.apply();
  }
  GameObject* root = nullptr;
  GameObject* arm = nullptr;
};

// A pose remembers which channel each curve of a clip feeds. A clip whose curves are edited after
// it was first played must drive what it holds now: a removed curve lets its channel go back to
// rest, a new one is bound to its own target, and an edit that keeps the number of curves (one
// taken out, another put in) must not leave the new curve feeding the old one's channel.
TEST_F(AnimationPoses, AClipEditedAfterItPlayedDrivesWhatItHoldsNow) {
  struct Case {
    const char* name;
    std::function<void(AnimationClip&)> edit;
    Vector3 rootPosition, armPosition, armScale;
  };
  const std::vector<Case> cases = {
      {"unchanged", [](AnimationClip&) {}, {0, 2, 0}, {0.5f, 1, 0}, {1, 1, 1}},
      {"curve replaced in place",
       [](AnimationClip& c) { c.setCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::constant(0, 1, 5)); },
       {0, 5, 0}, {0.5f, 1, 0}, {1, 1, 1}},
      {"curve added for a child",
       [](AnimationClip& c) { c.setCurve("Arm", AnimatedProperty::LocalScaleX, AnimationCurve::constant(0, 1, 3)); },
       {0, 2, 0}, {0.5f, 1, 0}, {3, 1, 1}},
      {"curve removed: back to rest",
       [](AnimationClip& c) { c.setCurve("", AnimatedProperty::LocalPositionY, AnimationCurve()); },
       {0, 0, 0}, {0.5f, 1, 0}, {1, 1, 1}},
      {"one out, another in: same count",
       [](AnimationClip& c) {
         c.setCurve("", AnimatedProperty::LocalPositionY, AnimationCurve());
         c.setCurve("Arm", AnimatedProperty::LocalPositionZ, AnimationCurve::constant(0, 1, -4));
       },
       {0, 0, 0}, {0.5f, 1, -4}, {1, 1, 1}},
      {"cleared and rebuilt",
       [](AnimationClip& c) {
         c.clearCurves();
         c.setCurve("Arm", AnimatedProperty::LocalScaleY, AnimationCurve::constant(0, 1, 0.5f));
       },
       {0, 0, 0}, {0.5f, 1, 0}, {1, 0.5f, 1}},
      {"reloaded from data",
       [](AnimationClip& c) {
         ASSERT_TRUE(c.loadFromJson(
             R"({"length": 1, "curves": [{"path": "Arm", "property": "localPosition.x", "keys": [[0, 7], [1, 7]]}]})"));
       },
       {0, 0, 0}, {7, 1, 0}, {1, 1, 1}},
  };
  for (const Case& k : cases) {
    root->transform()->setLocalPosition({0, 0, 0});
    arm->transform()->setLocalPosition({0.5f, 1, 0});
    arm->transform()->setLocalScale({1, 1, 1});
    AnimationClip clip("Bob");
    clip.setCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::constant(0, 1, 2));
    AnimationPose pose;
    play(pose, clip, 0.5f);
    play(pose, clip, 0.5f);
    k.edit(clip);
    play(pose, clip, 0.5f);
    EXPECT_EQ(root->transform()->localPosition(), k.rootPosition) << k.name;
    EXPECT_EQ(arm->transform()->localPosition(), k.armPosition) << k.name;
    EXPECT_EQ(arm->transform()->localScale(), k.armScale) << k.name;
  }
}

// A curve on one angle alone leaves the other two as the transform has them. Taken back out of the
// rotation, the angles of a hinge bent past 90 degrees come out as another triple (the same
// rotation about other axes), and the next frame's bend would then be applied to that triple and
// flip the arm round. The angles the pose wrote last stand for the rotation it made; a rotation
// set from outside in between is read afresh.
TEST_F(AnimationPoses, OneAnimatedAngleBendsPastARightAngleWithoutFlippingTheOthers) {
  auto near = [](Quaternion a, Quaternion b) { return std::abs(Quaternion::dot(a, b)) > 0.99999f; };
  arm->transform()->setLocalEulerAngles({0, 30, 0});
  AnimationClip clip("Bend");
  clip.setCurve("Arm", AnimatedProperty::LocalEulerAnglesX, AnimationCurve::linear(0, 0, 1, 160));
  AnimationPose pose;
  for (int i = 0; i <= 20; ++i) {
    const float t = static_cast<float>(i) / 20.0f;
    play(pose, clip, t);
    EXPECT_TRUE(near(arm->transform()->localRotation(), Quaternion::euler(160 * t, 30, 0))) << "at " << t;
  }
  // Turned by hand (a script aiming it): the pose keeps that turn for the axes it leaves alone.
  arm->transform()->setLocalEulerAngles({0, -45, 0});
  play(pose, clip, 0.25f);
  EXPECT_TRUE(near(arm->transform()->localRotation(), Quaternion::euler(40, -45, 0)));
}

// Two clips of one pose bound to the same channels blend there, however often they play, and
// a clip copied from another (a new asset with the same curves) is bound on its own.
TEST_F(AnimationPoses, ClipsSharingChannelsBlendAndCopiesBindOnTheirOwn) {
  AnimationClip up("Up");
  up.setCurve("Arm", AnimatedProperty::LocalPositionY, AnimationCurve::constant(0, 1, 4));
  AnimationClip down("Down");
  down.setCurve("Arm", AnimatedProperty::LocalPositionY, AnimationCurve::constant(0, 1, 0));
  down.setCurve("", AnimatedProperty::LocalScaleX, AnimationCurve::constant(0, 1, 2));
  AnimationPose pose;
  for (int frame = 0; frame < 3; ++frame) {
    pose.begin();
    pose.beginLayer();
    pose.addClip(*root, up, 0.2f, 0.75f);
    pose.addClip(*root, down, 0.2f, 0.25f);
    pose.endLayer(1.0f, false, 1.0f);
    pose.apply();
    EXPECT_FLOAT_EQ(arm->transform()->localPosition().y, 3.0f) << "frame " << frame;
    // The scale is only in one of the two states: the other pulls it toward rest by its weight.
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 1.25f) << "frame " << frame;
  }
  auto copy = std::make_unique<AnimationClip>(down);
  copy->setCurve("Arm", AnimatedProperty::LocalPositionZ, AnimationCurve::constant(0, 1, 6));
  play(pose, *copy, 0.2f);
  EXPECT_EQ(arm->transform()->localPosition(), Vector3(0.5f, 0, 6));
  EXPECT_FLOAT_EQ(root->transform()->localScale().x, 2.0f);
}

// A pose switches objects on and off in the middle of its writes; their callbacks may destroy
// targets still waiting for theirs. Those are skipped and the rest are written. (Under the
// sanitizers a write to the destroyed one is a use after free.)
TEST_F(AnimationPoses, TargetsDestroyedByAnActiveFlagCallbackAreSkipped) {
  GameObject* switcher = GameObject::create("Switch", root->transform());
  GameObject* doomed = GameObject::create("Doomed", root->transform());
  switcher->addComponent<DestroysOnDisable>()->victim = doomed;
  AnimationClip clip("Hide");
  clip.setCurve("Switch", AnimatedProperty::Active, AnimationCurve::constant(0, 1, 0));
  clip.setCurve("Doomed", AnimatedProperty::LocalPositionY, AnimationCurve::constant(0, 1, 5));
  clip.setCurve("Arm", AnimatedProperty::LocalPositionY, AnimationCurve::constant(0, 1, 9));
  AnimationPose pose;
  play(pose, clip, 0.5f);
  EXPECT_FALSE(switcher->activeSelf());
  EXPECT_EQ(root->transform()->find("Doomed"), nullptr);
  EXPECT_FLOAT_EQ(arm->transform()->localPosition().y, 9.0f);
  // And on the next frame the dead channel is simply passed over.
  play(pose, clip, 0.6f);
  EXPECT_FLOAT_EQ(arm->transform()->localPosition().y, 9.0f);
}

}  // namespace
}  // namespace hm

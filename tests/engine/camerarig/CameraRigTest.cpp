/*
 * Checks how a RigBrain drives the real camera from the virtual cameras in the scene. On each
 * engine step the brain picks the enabled virtual camera with the highest priority and gives its
 * pose to the camera's object, with RigNoise on the virtual camera adding a wobble. The tests move
 * the target or change settings, step frames of 0.02 s and compare the resulting position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camerarig/RigBrain.h"
#include "engine/camerarig/RigNoise.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

class CameraRigTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    // The engine has to exist before any object can be created, so the base runs first.
    EngineFixture::SetUp();
    cameraObject = GameObject::create("Camera");
    camera = cameraObject->addComponent<Camera>();
    brain = cameraObject->addComponent<RigBrain>();
    // Starts at the origin, so until a test moves it the camera's expected position is simply the
    // follow offset.
    target = GameObject::create("Hero")->transform();
  }

  VirtualCamera* makeVirtual(const std::string& name, int priority, Vector3 offset) {
    auto* vc = GameObject::create(name)->addComponent<VirtualCamera>();
    vc->priority = priority;
    vc->follow = target;
    vc->followOffset = offset;
    return vc;
  }

  // An eps of 0 is allowed and asks for exactly equal components.
  static void expectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
  }

  GameObject* cameraObject = nullptr;
  Camera* camera = nullptr;
  RigBrain* brain = nullptr;
  Transform* target = nullptr;
};

TEST_F(CameraRigTest, CameraFollowsTargetAtOffsetAndLooksAtIt) {
  VirtualCamera* vc = makeVirtual("Follow", 10, {-12, 17.5f, -12});
  vc->lookAt = target;
  vc->fieldOfView = 32.5f;
  target->setPosition({3, 0, 4});
  stepFrames(1);
  // (3, 0, 4) + (-12, 17.5, -12). Damping is left at its default here, and the camera arrives
  // within the one frame.
  expectNear(cameraObject->transform()->position(), {-9, 17.5f, -8});
  Vector3 toTarget = (target->position() - cameraObject->transform()->position()).normalized();
  expectNear(cameraObject->transform()->forward(), toTarget);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 32.5f);
  EXPECT_EQ(brain->activeVirtualCamera(), vc);

  // The target moves: the camera keeps the offset in the same frame.
  target->setPosition({10, 0, -2});
  stepFrames(1);
  expectNear(cameraObject->transform()->position(), {-2, 17.5f, -14});
}

TEST_F(CameraRigTest, DampedFollowClosesTheGapExponentially) {
  VirtualCamera* vc = makeVirtual("Damped", 10, {0, 10, 0});
  vc->followDamping = 0.5f;
  // The first frame must snap to the offset; easing in from the origin would spoil the starting
  // point of the measurement below.
  stepFrames(1);  // placed at once
  expectNear(cameraObject->transform()->position(), {0, 10, 0});
  target->setPosition({10, 0, 0});
  stepFrames(25);  // 0.5 s: about 63 % of the way
  float x = cameraObject->transform()->position().x;
  // The gap shrinks by e^(-t / damping). After 0.5 s with damping 0.5 that is e^-1, so x is about
  // 6.32 of 10.
  EXPECT_NEAR(x, 10.0f * (1.0f - std::exp(-1.0f)), 0.05f);
  // Another 4 s brings the total to 9 damping times, leaving about 0.001 of the gap.
  stepFrames(200);
  EXPECT_NEAR(cameraObject->transform()->position().x, 10.0f, 0.01f);
}

TEST_F(CameraRigTest, HighestPriorityWinsAndTiesGoToTheLastEnabled) {
  VirtualCamera* low = makeVirtual("Low", 5, {0, 5, 0});
  VirtualCamera* high = makeVirtual("High", 20, {0, 20, 0});
  stepFrames(1);
  EXPECT_EQ(brain->activeVirtualCamera(), high);
  // The switch is a cut: one frame after the choice the camera is already at the new offset, with
  // no blend in between.
  EXPECT_FLOAT_EQ(cameraObject->transform()->position().y, 20.0f);

  high->gameObject()->setActive(false);
  stepFrames(1);
  EXPECT_EQ(brain->activeVirtualCamera(), low);
  EXPECT_FLOAT_EQ(cameraObject->transform()->position().y, 5.0f);

  // Same priority as "Low" but enabled later, which decides the tie.
  VirtualCamera* tie = makeVirtual("Tie", 5, {0, 7, 0});
  stepFrames(1);
  EXPECT_EQ(brain->activeVirtualCamera(), tie);

  // "High" is still inactive, so destroying these two leaves no candidate.
  destroyImmediate(tie->gameObject());
  destroyImmediate(low->gameObject());
  stepFrames(1);
  EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
  // Nothing live: the camera stays where the last one put it.
  EXPECT_FLOAT_EQ(cameraObject->transform()->position().y, 7.0f);
}

TEST_F(CameraRigTest, NoiseAtZeroGainLeavesThePoseAlone) {
  VirtualCamera* vc = makeVirtual("Quiet", 10, {0, 10, -5});
  auto* noise = vc->gameObject()->addComponent<RigNoise>();
  // The amplitude gain stays at its default, which has to mean no shake.
  noise->frequencyGain = 3;  // frequency alone moves nothing without amplitude
  for (int i = 0; i < 20; ++i) {
    stepFrames(1);
    expectNear(cameraObject->transform()->position(), {0, 10, -5});
  }
}

TEST_F(CameraRigTest, NoiseGainsShakeWithinTheirAmplitudeAndStopWhenLowered) {
  VirtualCamera* vc = makeVirtual("Shaky", 10, {0, 10, -5});
  auto* noise = vc->gameObject()->addComponent<RigNoise>();
  noise->positionAmplitude = {0.5f, 0.5f, 0.5f};
  noise->amplitudeGain = 2;
  noise->frequencyGain = 4;
  float largest = 0;
  bool moved = false;
  for (int i = 0; i < 100; ++i) {
    stepFrames(1);
    Vector3 d = cameraObject->transform()->position() - Vector3(0, 10, -5);
    // Follows the largest offset on a single axis, since the limit holds per axis and the length
    // of the whole vector may exceed it.
    largest = std::max({largest, std::abs(d.x), std::abs(d.y), std::abs(d.z)});
    moved = moved || d.sqrMagnitude() > 1e-6f;
  }
  EXPECT_TRUE(moved);
  // Never more than amplitude x gain per axis.
  EXPECT_LE(largest, 0.5f * 2 + 1e-4f);

  noise->amplitudeGain = 0;
  // One frame is enough to return to the exact pose, so noise is laid over the followed position
  // and does not build up in it.
  stepFrames(1);
  expectNear(cameraObject->transform()->position(), {0, 10, -5});
}

TEST_F(CameraRigTest, NoiseIsAFunctionOfTimeAndSeed) {
  // These stand alone, without a game object, and are advanced by hand, so only time, gains and
  // seed can make them differ.
  RigNoise a, b, c;
  a.amplitudeGain = b.amplitudeGain = c.amplitudeGain = 1;
  a.frequencyGain = b.frequencyGain = c.frequencyGain = 1;
  c.seed = 7;
  for (int i = 0; i < 10; ++i) {
    a.advance(0.05f);
    b.advance(0.05f);
    c.advance(0.05f);
  }
  // Equal seeds and equal steps must match exactly, hence the tolerance of 0.
  expectNear(a.positionOffset(), b.positionOffset(), 0);
  EXPECT_GT((a.positionOffset() - c.positionOffset()).sqrMagnitude(), 0.0f);
  // With no frequency the wobble freezes where it is.
  a.frequencyGain = 0;
  // Read after the gain is set to 0, so the comparison covers only what advance() does at zero
  // frequency.
  Vector3 frozen = a.positionOffset();
  a.advance(1.0f);
  expectNear(a.positionOffset(), frozen, 0);
}

TEST_F(CameraRigTest, ForCameraFindsTheBrainOnTheCamerasObject) {
  EXPECT_EQ(RigBrain::forCamera(camera), brain);
  EXPECT_EQ(RigBrain::forCamera(nullptr), nullptr);
  auto* bare = GameObject::create("Bare")->addComponent<Camera>();
  // A camera whose object has no brain gives null, just as a null camera does.
  EXPECT_EQ(RigBrain::forCamera(bare), nullptr);
}

TEST_F(CameraRigTest, ADisabledBrainStopsDrivingTheCamera) {
  makeVirtual("Follow", 10, {0, 10, 0});
  stepFrames(1);
  brain->setEnabled(false);
  target->setPosition({5, 0, 0});
  // The target has moved, but the camera must stay at x = 0 for as long as the brain is off.
  stepFrames(2);
  EXPECT_FLOAT_EQ(cameraObject->transform()->position().x, 0.0f);
  brain->setEnabled(true);
  // Once enabled again, the brain catches up with the target's current place within one frame.
  stepFrames(1);
  EXPECT_FLOAT_EQ(cameraObject->transform()->position().x, 5.0f);
}

}  // namespace
}  // namespace hm

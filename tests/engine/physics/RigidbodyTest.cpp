/*
 * Runs Rigidbody through real simulation steps and compares the motion with values worked out by
 * hand. The tests take objects from the fixture's builders, give them a body and then advance time
 * frame by frame. The arithmetic relies on one frame being one fixed step of 0.02 s, so 25 frames
 * are half a second. Where a value is checked with no step after the call, the change is required
 * to show at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace hm::test {
namespace {

class RigidbodyMotion : public PhysicsFixture {
 protected:
  // Adds another Rigidbody on each call without looking for an existing one, which the test with
  // two bodies on one object makes use of.
  Rigidbody* body(GameObject* go, float mass = 1.0f) {
    auto* rb = go->addComponent<Rigidbody>();
    rb->setMass(mass);
    return rb;
  }
};

TEST_F(RigidbodyMotion, FallsUnderGravityAndComesToRestOnTheGround) {
  ground();
  GameObject* ball = sphere("Ball", {0, 5, 0});
  auto* rb = body(ball);
  stepFrames(1);
  // One step of gravity gives 9.81 × 0.02, about 0.196 downwards.
  EXPECT_NEAR(rb->velocity().y, -9.81f * 0.02f, 1e-3f);
  stepFrames(24);  // 0.5 s of free fall: semi-implicit steps drop g·dt²·n(n+1)/2
  // With n = 25 the drop is 9.81 × 0.0004 × 325, about 1.275. The textbook ½gt² would give 1.226,
  // because each step here moves with the velocity it has just updated.
  EXPECT_NEAR(ball->transform()->position().y, 5.0f - 9.81f * 0.0004f * 25 * 26 / 2, 0.02f);
  stepSeconds(3.0f);
  // The ball rests with its centre one radius above the slab's top at y = 0.
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.03f);
  EXPECT_LT(rb->velocity().magnitude(), 0.05f);
  EXPECT_NEAR(ball->transform()->position().x, 0.0f, 1e-3f);
  // Gravity is a setting of the world.
  Physics::setGravity({0, 0, 0});
  // Without gravity the speed stays at 2, and 25 frames add 2 × 0.5 = 1 to the resting height of
  // 0.5.
  rb->setVelocity({0, 2, 0});
  stepFrames(25);
  EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-3f);
  EXPECT_NEAR(ball->transform()->position().y, 1.5f, 0.03f);
}

// Force and Impulse are divided by the mass, the other two are not. Force and Acceleration are
// also multiplied by the step time. That gives 0.1, 0.2, 5 and 10.
struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after one fixed step, mass 2, push 10
};

TEST_F(RigidbodyMotion, ForceModesChangeVelocityAsDocumented) {
  const ForceCase cases[] = {
      {ForceMode::Force, 10.0f / 2.0f * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 10.0f},
  };
  float x = 0;
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto* rb = body(sphere("Ball", {x, 50, 0}), 2.0f);
    // Balls from earlier rows stay in the world, so each new one starts 10 further along.
    x += 10;
    rb->setUseGravity(false);
    stepFrames(1);
    rb->addForce({10, 0, 0}, c.mode);
    stepFrames(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-4f);
    // A force lasts one step only.
    stepFrames(1);
    EXPECT_NEAR(rb->velocity().x, c.expectedSpeed, 1e-4f);
  }
}

TEST_F(RigidbodyMotion, ConstraintsFreezeAxes) {
  auto* rb = body(sphere("Ball", {0, 5, 0}));
  rb->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // FreezeRotation is a combination that includes the flag for each axis, so asking for one axis
  // must succeed.
  EXPECT_TRUE(hasConstraint(rb->constraints(), RigidbodyConstraints::FreezeRotationY));
  EXPECT_FALSE(hasConstraint(rb->constraints(), RigidbodyConstraints::FreezePositionX));
  stepFrames(1);
  rb->addForce({3, 3, 0}, ForceMode::VelocityChange);
  rb->addTorque({0, 5, 0}, ForceMode::VelocityChange);
  // Fifty frames are one second: x covers the 3 m that its speed gives, while y holds against both
  // the push and gravity.
  stepFrames(50);
  EXPECT_NEAR(rb->transform()->position().y, 5.0f, 1e-4f);
  EXPECT_NEAR(rb->transform()->position().x, 3.0f, 0.05f);
  EXPECT_NEAR(rb->angularVelocity().magnitude(), 0.0f, 1e-5f);
  EXPECT_TRUE(rb->transform()->rotation() == Quaternion::identity());
  rb->setConstraints(RigidbodyConstraints::FreezeAll);
  // Set after freezing, so the steps that follow have to cancel it.
  rb->setVelocity({5, 5, 5});
  stepFrames(5);
  EXPECT_NEAR(rb->velocity().magnitude(), 0.0f, 1e-5f);
}

TEST_F(RigidbodyMotion, KinematicBodiesFollowMovesAndPushDynamicOnes) {
  GameObject* pusher = box("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
  auto* k = body(pusher);
  k->setIsKinematic(true);
  ground();
  GameObject* crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  auto* rb = body(crate);
  stepFrames(10);
  EXPECT_NEAR(pusher->transform()->position().y, 0.5f, 1e-5f) << "kinematic: no gravity";
  k->addForce({100, 0, 0}, ForceMode::Impulse);  // ignored
  for (int i = 0; i < 50; ++i) {
    // The target is built from the position reached so far, so a step must run between calls for
    // the moves to add up.
    k->movePosition(pusher->transform()->position() + Vector3(0.05f, 0, 0));
    stepFrames(1);
  }
  // 50 × 0.05 = 2.5, from -3 to -0.5. The pusher's front face ends at x = 0, which leaves the
  // crate's centre near 0.5, one box width ahead.
  EXPECT_NEAR(pusher->transform()->position().x, -0.5f, 1e-3f);
  EXPECT_GT(crate->transform()->position().x, 0.4f) << "pushed along";
  EXPECT_GT(crate->transform()->position().x, pusher->transform()->position().x + 0.9f) << "not run through";
  // Let go: it becomes dynamic and falls when nothing holds it.
  k->setIsKinematic(false);
  // Placed well clear of the crate and above the slab, so it can fall freely and land with its
  // centre at 0.5.
  pusher->transform()->setPosition({-10, 5, 0});
  stepSeconds(1.5f);
  EXPECT_NEAR(pusher->transform()->position().y, 0.5f, 0.05f);
  (void)rb;
}

// A kinematic body whose only collider is a trigger (a shot) is kept out of Bullet's world: it
// must still report how fast it moves, and start pushing once it gains a solid collider.
TEST_F(RigidbodyMotion, AKinematicBodyWithOnlyATriggerMeasuresItsSpeedAndTurnsSolidLater) {
  ground();
  GameObject* crate = box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  body(crate);
  GameObject* shot = sphere("Shot", {-3, 0.5f, 0}, 0.3f, 0, true);
  auto* k = body(shot);
  k->setIsKinematic(true);
  stepFrames(10);
  for (int i = 0; i < 40; ++i) {
    k->movePosition(shot->transform()->position() + Vector3(0.05f, 0, 0));
    stepFrames(1);
  }
  // 0.05 per step of 0.02 s is 2.5 per second. After 40 steps the shot has gone 2 m, from -3 to
  // -1.
  EXPECT_NEAR(k->velocity().x, 2.5f, 1e-3f);
  EXPECT_NEAR(shot->transform()->position().x, -1.0f, 1e-3f);
  EXPECT_NEAR(crate->transform()->position().x, 0.0f, 1e-3f) << "a trigger pushes nothing";
  shot->getComponent<SphereCollider>()->setIsTrigger(false);
  // Another 2 m take the shot to x = 1. Its radius of 0.3 and the crate's half width of 0.5 keep
  // the centres about 0.8 apart when it pushes properly.
  for (int i = 0; i < 40; ++i) {
    k->movePosition(shot->transform()->position() + Vector3(0.05f, 0, 0));
    stepFrames(1);
  }
  EXPECT_GT(crate->transform()->position().x, 0.3f) << "solid now: it pushes";
  EXPECT_GT(crate->transform()->position().x, shot->transform()->position().x + 0.7f) << "not run through";
}

// A trigger-only kinematic body is measured outside Bullet's world: straight moves give a linear
// velocity and no turning at all, a turn its angular velocity, whichever way it went before.
TEST_F(RigidbodyMotion, AKinematicShotMeasuresBothMovingAndTurning) {
  struct Case {
    const char* name;
    Vector3 move;        // per step
    float turnDegrees;   // per step, about y
  };
  const Case cases[] = {
      {"straight", {0.05f, 0, 0}, 0.0f},
      {"turning in place", {0, 0, 0}, 3.0f},
      {"moving and turning", {0, 0, 0.04f}, -2.0f},
  };
  for (const Case& c : cases) {
    GameObject* shot = sphere(std::string("Shot ") + c.name, {0, 0.5f, 0}, 0.3f, 0, true);
    auto* k = body(shot);
    k->setIsKinematic(true);
    stepFrames(2);
    for (int i = 0; i < 10; ++i) {
      k->movePosition(shot->transform()->position() + c.move);
      // The turn is multiplied onto the current rotation, so it builds up step by step just as the
      // move does.
      k->moveRotation(shot->transform()->rotation() * Quaternion::euler(0, c.turnDegrees, 0));
      stepFrames(1);
    }
    const float dt = Time::fixedDeltaTime();
    const Vector3 v = k->velocity();
    EXPECT_NEAR(v.x, c.move.x / dt, 1e-3f) << c.name;
    EXPECT_NEAR(v.z, c.move.z / dt, 1e-3f) << c.name;
    const Vector3 w = k->angularVelocity();
    EXPECT_NEAR(w.x, 0.0f, 1e-4f) << c.name;
    // Degrees per step become radians per second: 3° is about 0.0524 rad, and divided by 0.02 that
    // is about 2.62.
    EXPECT_NEAR(w.y, c.turnDegrees * 3.14159265f / 180.0f / dt, 1e-2f) << c.name;
    EXPECT_NEAR(w.z, 0.0f, 1e-4f) << c.name;
    if (c.turnDegrees == 0.0f) {
      // Compared exactly, without a tolerance: a straight flight must not leave even rounding
      // noise in the angular velocity.
      EXPECT_EQ(w, Vector3::zero()) << c.name << ": a straight flight does not turn";
    }
    destroyImmediate(shot);
  }
}

// Two bodies on one object is a mistake, but a collider below keeps a body while either is left.
TEST_F(RigidbodyMotion, ASecondBodyOnTheObjectTakesOverItsColliders) {
  GameObject* crate = box("Crate", {0, 3, 0}, {1, 1, 1});
  Rigidbody* first = body(crate);
  Rigidbody* second = body(crate);
  // A neighbour with a body of its own, to show that handing over the crate's collider does not
  // disturb other objects.
  GameObject* other = box("Other", {5, 3, 0}, {1, 1, 1});
  Rigidbody* otherBody = body(other);
  stepFrames(1);
  auto* collider = crate->getComponent<BoxCollider>();
  // While both bodies are enabled the test asks only that the collider has one, not which.
  ASSERT_NE(collider->attachedRigidbody(), nullptr);
  first->setEnabled(false);
  stepFrames(1);
  EXPECT_EQ(collider->attachedRigidbody(), second);
  EXPECT_EQ(other->getComponent<BoxCollider>()->attachedRigidbody(), otherBody);
  // With both switched off the collider has no body. Enabling the first again must attach it once
  // more.
  second->setEnabled(false);
  stepFrames(1);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);
  first->setEnabled(true);
  stepFrames(1);
  EXPECT_EQ(collider->attachedRigidbody(), first);
}

TEST_F(RigidbodyMotion, ExplosionPushesWithinItsRadiusOnly) {
  auto* nearBall = body(sphere("Near", {2, 0, 0}));
  auto* farBall = body(sphere("Far", {0, 0, 10}));
  Physics::setGravity({0, 0, 0});
  stepFrames(1);
  nearBall->addExplosionForce(100, {0, 0, 0}, 4, 0, ForceMode::Impulse);
  farBall->addExplosionForce(100, {0, 0, 0}, 4, 0, ForceMode::Impulse);
  // The push fades with distance: 1 - 2/4 = 0.5 of 100, on a mass of 1. No step is run, so an
  // impulse must change the velocity straight away.
  EXPECT_NEAR(nearBall->velocity().x, 50.0f, 1e-3f);  // half strength at half the radius
  EXPECT_NEAR(nearBall->velocity().y, 0.0f, 1e-4f);
  EXPECT_NEAR(farBall->velocity().magnitude(), 0.0f, 1e-6f);
  // An upwards modifier tilts the push upwards.
  auto* lifted = body(sphere("Lifted", {2, 0, 20}));
  stepFrames(1);
  // The radius of 0 turns the fading off, so the full 10 arrives. The modifier of 2 lowers the
  // centre of the blast by 2, which makes the offset to the ball (2, 2, 0) and the push rise at
  // 45°.
  lifted->addExplosionForce(10, {0, 0, 20}, 0, 2, ForceMode::VelocityChange);
  EXPECT_NEAR(lifted->velocity().magnitude(), 10.0f, 1e-3f);
  EXPECT_NEAR(lifted->velocity().x, lifted->velocity().y, 1e-3f);
}

TEST_F(RigidbodyMotion, ChildCollidersShapeTheBodyAndRuntimeChangesApply) {
  ground();
  // A body whose only collider hangs 1 m below its origin.
  GameObject* root = GameObject::create("Root");
  root->transform()->setPosition({0, 5, 0});
  auto* rb = body(root);
  GameObject* foot = box("Foot", {0, 4, 0}, {1, 1, 1});
  foot->transform()->setParent(root->transform());
  stepSeconds(3.0f);
  // The foot comes to rest with its centre at 0.5 and holds the root 1 above it.
  EXPECT_NEAR(root->transform()->position().y, 1.5f, 0.05f);
  // A collider added to a falling body joins it.
  GameObject* ball = GameObject::create("Ball");
  ball->transform()->setPosition({5, 5, 0});
  body(ball);
  stepFrames(2);
  // The body has already fallen for two frames without a shape. The new collider must join it in
  // time to stop it at the slab, one radius up.
  ball->addComponent<SphereCollider>();
  stepSeconds(3.0f);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
  // Switched off collision detection: it falls through.
  ball->getComponent<Rigidbody>()->setDetectCollisions(false);
  stepSeconds(0.5f);
  // Half a second of free fall is about 1.27, which takes the ball from 0.5 to below the slab's
  // surface.
  EXPECT_LT(ball->transform()->position().y, -0.5f);
  // A body removed at run time leaves its collider static where it is.
  const Vector3 at = root->transform()->position();
  destroy(rb);
  stepSeconds(1.0f);
  // An exact comparison: once its body is gone the object must not drift at all.
  EXPECT_TRUE(root->transform()->position() == at);
  RaycastHit hit;
  EXPECT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject(), foot);
  EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST_F(RigidbodyMotion, CopiesKeepSettingsAndVelocity) {
  GameObject* ball = sphere("Ball", {0, 50, 0});
  auto* rb = body(ball, 3.0f);
  rb->setUseGravity(false);
  rb->setDrag(0.5f);
  stepFrames(1);
  rb->setVelocity({1, 2, 3});
  GameObject* copy = instantiate(ball);
  auto* crb = copy->getComponent<Rigidbody>();
  ASSERT_NE(crb, nullptr);
  EXPECT_FLOAT_EQ(crb->mass(), 3.0f);
  EXPECT_FALSE(crb->useGravity());
  EXPECT_FLOAT_EQ(crb->drag(), 0.5f);
  // Read before any step, so the velocity comes from the copying itself.
  EXPECT_TRUE(crb->velocity() == Vector3(1, 2, 3));
  stepFrames(1);
  EXPECT_GT(copy->transform()->position().z, 0.0f);
  // Bad settings are refused with an error.
  rb->setMass(-1);
  // A refused value leaves the earlier one in place.
  EXPECT_FLOAT_EQ(rb->mass(), 3.0f);
  EXPECT_TRUE(log->containsError("mass must be positive"));
  rb->addForce({std::nanf(""), 0, 0});
  EXPECT_TRUE(log->containsError("non-finite"));
  stepFrames(1);
  // A NaN force that got through would spread into the position on this step.
  EXPECT_TRUE(std::isfinite(ball->transform()->position().x));
}

TEST_F(RigidbodyMotion, SleepingBodiesWakeWhenPushed) {
  ground();
  auto* rb = body(box("Crate", {0, 0.5f, 0}));
  stepSeconds(4.0f);
  EXPECT_TRUE(rb->isSleeping());
  rb->addForce({0, 5, 0}, ForceMode::VelocityChange);
  // The push must wake the body at once, without waiting for a step.
  EXPECT_FALSE(rb->isSleeping());
  stepFrames(5);
  // Five frames at 5 m/s lift the crate by about 0.44 after gravity, well past the limit.
  EXPECT_GT(rb->transform()->position().y, 0.6f);
}

}  // namespace
}  // namespace hm::test

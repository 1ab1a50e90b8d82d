/*
 * Checks that fast kinematic shots with continuous detection report what they pass through between
 * two step positions, in the order they meet it. A mover component shifts the shot in each fixed
 * step, the physics step finds the contacts, and a listener writes every message it hears into one
 * log owned by the fixture. Tests compare that log with an exact list, so extra, missing and
 * reordered messages all fail. Sizes and speeds are chosen so that the step positions themselves
 * often touch nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace hm::test {
namespace {

using Log = std::vector<std::string>;

// Writes down the contact messages its object receives. Stay is logged for triggers but not for
// collisions, so a lasting solid contact shows as just its enter.
class Heard : public Behaviour {
  HM_COMPONENT(Heard)
 public:
  Log* out = nullptr;
  void onTriggerEnter(Collider& o) override { note("TriggerEnter", o.gameObject()); }
  void onTriggerStay(Collider& o) override { note("TriggerStay", o.gameObject()); }
  void onTriggerExit(Collider& o) override { note("TriggerExit", o.gameObject()); }
  void onCollisionEnter(Collision& c) override { note("CollisionEnter", c.gameObject()); }
  void onCollisionExit(Collision& c) override { note("CollisionExit", c.gameObject()); }
  // Only the contact callbacks are of use here, so the component asks for no frame updates.
  bool usesFrameUpdates() const override { return false; }

 private:
  // A line reads listener:kind:other, as in Shot:TriggerEnter:Target. Tests filter by the first
  // name, so the names of the objects matter.
  void note(const char* kind, GameObject* other) {
    if (out) out->push_back(gameObject()->name() + ":" + kind + ":" + other->name());
  }
};

// Moves its object by its transform in every fixed step, the way projectile movers do.
class Flyer : public Behaviour {
  HM_COMPONENT(Flyer)
 public:
  Vector3 velocity;
  void fixedUpdate() override { transform()->setPosition(transform()->position() + velocity * Time::fixedDeltaTime()); }
};

// Moves its kinematic body with movePosition in every fixed step.
class BodyFlyer : public Behaviour {
  HM_COMPONENT(BodyFlyer)
 public:
  Vector3 velocity;
  void fixedUpdate() override {
    // The body is used without a null check, so the object must have a Rigidbody before the first
    // step.
    auto* body = getComponent<Rigidbody>();
    body->movePosition(body->position() + velocity * Time::fixedDeltaTime());
  }
};

class ContinuousContacts : public PhysicsFixture {
 protected:
  // Builds a small kinematic sphere named Shot that flies along x and logs what it hears. It is a
  // trigger unless the caller asks for a solid one. A speed of 0 makes a resting shot that a test
  // can launch later through its Flyer.
  GameObject* projectile(Vector3 at, float speed, CollisionDetectionMode mode, bool trigger = true) {
    GameObject* go = sphere("Shot", at, 0.1f, 0, trigger);
    auto* body = go->addComponent<Rigidbody>();
    body->setIsKinematic(true);
    body->setUseGravity(false);
    body->setCollisionDetectionMode(mode);
    go->addComponent<Flyer>()->velocity = {speed, 0, 0};
    listen(go);
    return go;
  }
  void listen(GameObject* go) { go->addComponent<Heard>()->out = &heard; }
  // Keeps the lines heard by the shot. When the other object listens too, the same contact is
  // logged a second time from its side.
  Log shotMessages() const {
    Log out;
    for (const std::string& line : heard)
      if (line.rfind("Shot:", 0) == 0) out.push_back(line);
    return out;
  }
  Log heard;
};

// 60 units/s is 1.2 units a step; a 0.4 unit target between two step positions.
TEST_F(ContinuousContacts, AFastShotMeetsAThinTargetItWouldSkipBetweenSteps) {
  // The shot stands at 1.2, 2.4 and 3.6. With its radius of 0.1 it touches the target only while
  // its centre is between 2.7 and 3.3, so no step position does, and discrete detection hears
  // nothing.
  struct Case {
    CollisionDetectionMode mode;
    Log expected;
  };
  for (const Case& c : {Case{CollisionDetectionMode::Discrete, {}},
                        Case{CollisionDetectionMode::Continuous,
                             {"Shot:TriggerEnter:Target", "Shot:TriggerExit:Target"}}}) {
    heard.clear();
    GameObject* target = box("Target", {3.0f, 0, 0}, {0.4f, 1, 1});
    listen(target);
    GameObject* shot = projectile({0.0f, 0, 0}, 60.0f, c.mode);
    stepFrames(10);
    EXPECT_EQ(shotMessages(), c.expected) << (c.mode == CollisionDetectionMode::Continuous ? "continuous" : "discrete");
    // Both objects go before the next case, or its shot would meet the old target as well.
    destroyImmediate(shot);
    destroyImmediate(target);
  }
}

TEST_F(ContinuousContacts, TheTargetHearsTheSameEnterAndExit) {
  GameObject* target = box("Target", {3.0f, 0, 0}, {0.4f, 1, 1});
  listen(target);
  projectile({0.0f, 0, 0}, 60.0f, CollisionDetectionMode::Continuous);
  stepFrames(10);
  Log targetSide;
  for (const std::string& line : heard)
    if (line.rfind("Target:", 0) == 0) targetSide.push_back(line);
  // The target is swept over within a single step, yet it too gets one enter and one exit, with no
  // stay between them.
  EXPECT_EQ(targetSide, (Log{"Target:TriggerEnter:Shot", "Target:TriggerExit:Shot"}));
}

TEST_F(ContinuousContacts, TwoTargetsCrossedInOneStepAreMetNearestFirst) {
  // Created far one first, so creation order alone would put it first.
  box("Far", {1.0f, 0, 0}, {0.2f, 1, 1});
  box("Near", {0.6f, 0, 0}, {0.2f, 1, 1});
  // Starts at rest and gets one step in place, so that the next step is a plain move from 0.2 to
  // 1.4, across both boxes.
  GameObject* shot = projectile({0.2f, 0, 0}, 0.0f, CollisionDetectionMode::Continuous);
  stepFrames(1);
  shot->getComponent<Flyer>()->velocity = {60.0f, 0, 0};
  stepFrames(1);
  // No exits are listed yet: they are not sent in the step that makes the crossing.
  EXPECT_EQ(shotMessages(), (Log{"Shot:TriggerEnter:Near", "Shot:TriggerEnter:Far"}));
}

TEST_F(ContinuousContacts, ATargetStillTouchedAtTheEndOfTheStepEntersOnceAndStays) {
  // The box spans 0.9 to 1.5 and the first step ends at 1.2, inside it. The sweep and the overlap
  // at the end both see the wall, and together they may give just one enter.
  box("Wall", {1.2f, 0, 0}, {0.6f, 1, 1});
  GameObject* shot = projectile({0.0f, 0, 0}, 60.0f, CollisionDetectionMode::Continuous);
  stepFrames(1);
  shot->getComponent<Flyer>()->velocity = Vector3::zero();
  stepFrames(1);
  EXPECT_EQ(shotMessages(), (Log{"Shot:TriggerEnter:Wall", "Shot:TriggerStay:Wall"}));
}

TEST_F(ContinuousContacts, ATeleportTouchesNothingOnTheWay) {
  box("Between", {3.0f, 0, 0}, {0.4f, 1, 1});
  GameObject* shot = projectile({0.0f, 0, 0}, 0.0f, CollisionDetectionMode::Continuous);
  stepFrames(2);
  // Setting the body's position places it there, unlike movePosition, so the stretch from 0 to 6
  // is not a path and the box at 3 is not met.
  shot->getComponent<Rigidbody>()->setPosition({6.0f, 0, 0});
  stepFrames(3);
  EXPECT_TRUE(shotMessages().empty());
}

TEST_F(ContinuousContacts, TheSweepOfAPlacedBodyStartsWhereItWasPlaced) {
  // A pooled shot is switched on somewhere else and then put at its muzzle: the first step's
  // path runs from the muzzle, and nothing between the pool and the muzzle is touched.
  box("BehindMuzzle", {-3.0f, 0, 0}, {0.4f, 1, 1});
  box("InFront", {0.5f, 0, 0}, {0.2f, 1, 1});
  // Stands for the pool: a path from here to the muzzle would run through the box at -3.
  GameObject* shot = projectile({-6.0f, 0, 0}, 60.0f, CollisionDetectionMode::Continuous);
  shot->setActive(false);
  stepFrames(1);
  shot->setActive(true);
  shot->transform()->setPosition({0.0f, 0, 0});
  // Declares the muzzle as the start of the next sweep, so the step covers 0 to 1.2 and meets the
  // box at 0.5 alone.
  shot->getComponent<Rigidbody>()->markSweepStart({0.0f, 0, 0});
  stepFrames(1);
  EXPECT_EQ(shotMessages(), (Log{"Shot:TriggerEnter:InFront"}));
}

TEST_F(ContinuousContacts, ASolidShotSweepsIntoADynamicBodyAsACollision) {
  GameObject* target = box("Crate", {3.0f, 0, 0}, {0.4f, 1, 1});
  // Without gravity the crate stays at the shot's height. Having a body that is not kinematic
  // makes it a dynamic target.
  target->addComponent<Rigidbody>()->setUseGravity(false);
  projectile({0.0f, 0, 0}, 60.0f, CollisionDetectionMode::Continuous, false);
  stepFrames(4);
  const Log shot = shotMessages();
  // front() on an empty log would be undefined, so the test stops here if nothing was heard.
  ASSERT_FALSE(shot.empty());
  // Only the first message is compared, because what follows depends on how the crate is pushed.
  EXPECT_EQ(shot.front(), "Shot:CollisionEnter:Crate");
}

TEST_F(ContinuousContacts, OnItsWayAShotMeetsDynamicBodiesAndOtherShotsNearestFirst) {
  // A crate with a body of its own, a resting shot and a plain wall, all between two step
  // positions; created far to near.
  box("Wall", {1.6f, 0, 0}, {0.2f, 1, 1});
  GameObject* resting = projectile({1.2f, 0, 0}, 0.0f, CollisionDetectionMode::Continuous);
  // A new name keeps the messages this one hears out of shotMessages().
  resting->setName("Resting");
  GameObject* crate = box("Crate", {0.8f, 0, 0}, {0.2f, 1, 1});
  crate->addComponent<Rigidbody>()->setUseGravity(false);
  GameObject* shot = projectile({0.2f, 0, 0}, 0.0f, CollisionDetectionMode::Continuous);
  stepFrames(1);
  // Drops whatever was logged while the objects settled, so the list holds the launch step alone.
  heard.clear();
  shot->getComponent<Flyer>()->velocity = {90.0f, 0, 0};  // 1.8 units in one step
  stepFrames(1);
  EXPECT_EQ(shotMessages(), (Log{"Shot:TriggerEnter:Crate", "Shot:TriggerEnter:Resting", "Shot:TriggerEnter:Wall"}));
}

// Two shots flying into each other meet unless their layers are set not to collide.
TEST_F(ContinuousContacts, ShotsMeetOtherShotsOnlyOnLayersThatCollide) {
  struct Case {
    const char* name;
    int layerA, layerB;
    bool ignored;
    Log expected;
  };
  for (const Case& c : {Case{"one layer", 8, 8, false, {"Shot:TriggerEnter:Other"}},
                        Case{"one layer that ignores itself", 8, 8, true, {}},
                        Case{"two layers", 8, 9, false, {"Shot:TriggerEnter:Other"}},
                        Case{"two layers that ignore each other", 8, 9, true, {}}}) {
    heard.clear();
    Physics::ignoreLayerCollision(c.layerA, c.layerB, c.ignored);
    // Each shot moves 0.6 a step. They are 0.8 apart after the first step and have passed each
    // other by 0.4 after the second, while touching needs 0.2, so they meet only between steps.
    GameObject* shot = projectile({0.0f, 0, 0}, 30.0f, CollisionDetectionMode::Continuous);
    GameObject* other = projectile({2.0f, 0, 0}, -30.0f, CollisionDetectionMode::Continuous);
    other->setName("Other");
    // Layers are set before the first step, so no contact is found on the default layer.
    shot->setLayer(c.layerA);
    other->setLayer(c.layerB);
    stepFrames(3);
    // Whether an exit has already arrived is not the point here, so just the enters are compared.
    Log enters;
    for (const std::string& line : shotMessages())
      if (line.find("Enter") != std::string::npos) enters.push_back(line);
    EXPECT_EQ(enters, c.expected) << c.name;
    destroyImmediate(shot);
    destroyImmediate(other);
    // The setting belongs to the physics system and not to the objects, so it is put back for the
    // next case and for later tests.
    Physics::ignoreLayerCollision(c.layerA, c.layerB, false);
  }
}

// A body's colliders move between the broadphase's list and its trees as soon as the body becomes,
// or stops being, kinematic and continuous, and the shot still meets a thin target after a switch.
TEST_F(ContinuousContacts, ChangingABodysModeMovesItsShotBetweenListAndTrees) {
  GameObject* shot = projectile({0.0f, 0, 0}, 0.0f, CollisionDetectionMode::Discrete);
  auto* body = shot->getComponent<Rigidbody>();
  stepFrames(1);
  PhysicsWorld& world = PhysicsWorld::get();
  EXPECT_EQ(world.listedCount(), 0u) << "discrete";
  body->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
  // The count changes without a step in between, so the collider moves as soon as the mode is set.
  // The body has to be both kinematic and continuous to be listed.
  EXPECT_EQ(world.listedCount(), 1u) << "made continuous";
  body->setIsKinematic(false);
  EXPECT_EQ(world.listedCount(), 0u) << "made dynamic";
  body->setIsKinematic(true);
  EXPECT_EQ(world.listedCount(), 1u) << "kinematic again";
  box("Target", {3.0f, 0, 0}, {0.4f, 1, 1});
  // After all the switching the shot must still be swept, which shows that its entry was moved
  // properly and not just counted.
  shot->getComponent<Flyer>()->velocity = {60.0f, 0, 0};
  stepFrames(10);
  EXPECT_EQ(shotMessages(), (Log{"Shot:TriggerEnter:Target", "Shot:TriggerExit:Target"}));
  body->setCollisionDetectionMode(CollisionDetectionMode::Discrete);
  EXPECT_EQ(world.listedCount(), 0u) << "discrete again";
}

TEST_F(ContinuousContacts, AShotMovedByItsBodyIsSweptAlongTheMove) {
  box("Target", {3.0f, 0, 0}, {0.4f, 1, 1});
  // Built by hand, because projectile() would add a Flyer and the transform would then be moved as
  // well.
  GameObject* shot = sphere("Shot", {0.0f, 0, 0}, 0.1f, 0, true);
  auto* body = shot->addComponent<Rigidbody>();
  body->setIsKinematic(true);
  body->setUseGravity(false);
  body->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
  shot->addComponent<BodyFlyer>()->velocity = {60.0f, 0, 0};
  listen(shot);
  stepFrames(10);
  EXPECT_EQ(shotMessages(), (Log{"Shot:TriggerEnter:Target", "Shot:TriggerExit:Target"}));
}

// The sweep measures the shot as it is in this step, however it got there: carried by a moving
// parent while it stays put in it, or grown in flight beside a target it was passing clear of.
TEST_F(ContinuousContacts, AShotIsSweptWithThePlaceAndSizeOfThisStep) {
  struct Case {
    const char* name;
    bool carried;
    float radiusInFlight;
    float targetY;
    Log expected;
  };
  for (const Case& c : {Case{"stays small beside the target", false, 0.1f, 0.45f, {}},
                        Case{"grows beside the target", false, 0.5f, 0.45f,
                             {"Shot:TriggerEnter:Target", "Shot:TriggerExit:Target"}},
                        Case{"carried through the target", true, 0.1f, 0.0f,
                             {"Shot:TriggerEnter:Target", "Shot:TriggerExit:Target"}}}) {
    heard.clear();
    // At height 0.45 the target reaches down to 0.35. A shot of radius 0.1 passes below it, and
    // one of radius 0.5 touches it.
    GameObject* target = box("Target", {3.0f, c.targetY, 0}, {0.4f, 0.2f, 1});
    GameObject* carrier = GameObject::create("Carrier");
    // A carried shot has no speed of its own, so its path comes entirely from the parent's motion.
    GameObject* shot = projectile({0.0f, 0, 0}, c.carried ? 0.0f : 60.0f, CollisionDetectionMode::Continuous);
    if (c.carried) {
      shot->transform()->setParent(carrier->transform());
      carrier->addComponent<Flyer>()->velocity = {60.0f, 0, 0};
    }
    stepFrames(1);
    // Changed after one step, with the shot at 1.2 and still short of the target, so the sweep
    // that crosses the target has to use the new radius.
    shot->getComponent<SphereCollider>()->setRadius(c.radiusInFlight);
    stepFrames(8);
    EXPECT_EQ(shotMessages(), c.expected) << c.name;
    // The shot goes first, since in the carried case it is a child of the carrier.
    destroyImmediate(shot);
    destroyImmediate(carrier);
    destroyImmediate(target);
  }
}

TEST_F(ContinuousContacts, BetweenStepsQueriesFindAShotOnlyWhereItIs) {
  GameObject* shot = projectile({0.0f, 0, 0}, 60.0f, CollisionDetectionMode::Continuous);
  stepFrames(3);
  const Vector3 at = shot->transform()->position();
  // The last step ran from 2.4 to 3.6, so this is 3.0. The shot's edge is at 3.5, well clear of
  // it.
  const Vector3 passed = at - Vector3(0.6f, 0, 0);  // halfway along its last step
  auto found = [](const std::vector<Collider*>& hits, GameObject* go) {
    for (Collider* c : hits)
      if (c->gameObject() == go) return true;
    return false;
  };
  EXPECT_TRUE(found(Physics::overlapSphere(at, 0.05f), shot));
  // Bounds stretched along the sweep may cover this point, but a query has to test the shape where
  // it stands now.
  EXPECT_FALSE(found(Physics::overlapSphere(passed, 0.05f), shot));
  RaycastHit hit;
  // Another object could be hit without failing the check; what must not be found here is the
  // shot.
  EXPECT_FALSE(Physics::raycast(passed + Vector3(0, 0, -2), {0, 0, 1}, hit, 4.0f) && hit.collider() &&
               hit.collider()->gameObject() == shot);
  ASSERT_TRUE(Physics::raycast(at + Vector3(0, 0, -2), {0, 0, 1}, hit, 4.0f));
  EXPECT_EQ(hit.collider()->gameObject(), shot);
}

}  // namespace
}  // namespace hm::test

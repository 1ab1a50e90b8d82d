/*
 * Plays small scenes step by step and checks which trigger and collision messages arrive, in what
 * order and who hears them. Recorder components write the messages they get into one log owned by
 * the fixture, so the order of its lines is the order of delivery across objects. A test sets up
 * its objects, attaches listeners, steps some frames and compares the log taken since the last
 * look. The Destroyer and Numbered behaviours act from inside a message, to show that delivery
 * holds up when handlers destroy or add things.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace hm::test {
namespace {

// Every message heard, as "frame:Kind:other", into a log shared by the whole test.
class Recorder : public Behaviour {
  HM_COMPONENT(Recorder)
 public:
  std::vector<std::string>* out = nullptr;
  std::vector<Collision> collisions;
  void onTriggerEnter(Collider& o) override { note("TriggerEnter", o); }
  void onTriggerStay(Collider& o) override { note("TriggerStay", o); }
  void onTriggerExit(Collider& o) override { note("TriggerExit", o); }
  void onCollisionEnter(Collision& c) override { noteCollision("CollisionEnter", c); }
  void onCollisionStay(Collision& c) override { noteCollision("CollisionStay", c); }
  void onCollisionExit(Collision& c) override { noteCollision("CollisionExit", c); }
  bool usesFrameUpdates() const override { return false; }

 private:
  void note(const char* kind, Collider& o) {
    // A line names the receiver, the kind and the other side, as in "Zone:TriggerEnter:Ball". The
    // names are copied at once, so the line outlives both objects.
    if (out) out->push_back(gameObject()->name() + ":" + kind + ":" + o.gameObject()->name());
  }
  void noteCollision(const char* kind, Collision& c) {
    collisions.push_back(c);
    if (out) out->push_back(gameObject()->name() + ":" + kind + ":" + c.gameObject()->name());
  }
};

class PhysicsMessages : public PhysicsFixture {
 protected:
  Recorder* listen(GameObject* go) {
    auto* r = go->addComponent<Recorder>();
    r->out = &heard;
    return r;
  }
  // A kinematic ball moved by its transform.
  GameObject* mover(const std::string& name, Vector3 at, int layer = 0) {
    GameObject* go = sphere(name, at, 0.5f, layer);
    go->addComponent<Rigidbody>()->setIsKinematic(true);
    return go;
  }
  std::vector<std::string> take() {
    // Emptying the log makes each check cover only the steps since the last one. The clear() is
    // needed because a moved-from vector has no promised content.
    auto out = std::move(heard);
    heard.clear();
    return out;
  }
  std::vector<std::string> heard;
};

using Log = std::vector<std::string>;

TEST_F(PhysicsMessages, TriggerEnterStayExitAcrossFixedSteps) {
  GameObject* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
  GameObject* ball = mover("Ball", {-5, 0, 0});
  listen(zone);
  listen(ball);
  stepFrames(2);
  EXPECT_TRUE(take().empty());
  ball->transform()->setPosition({0, 0, 0});
  stepFrames(1);
  EXPECT_EQ(take(), (Log{"Zone:TriggerEnter:Ball", "Ball:TriggerEnter:Zone"}));
  stepFrames(2);
  // Each frame runs one fixed step here, so two frames give two rounds.
  EXPECT_EQ(take(), (Log{"Zone:TriggerStay:Ball", "Ball:TriggerStay:Zone", "Zone:TriggerStay:Ball",
                         "Ball:TriggerStay:Zone"}));
  ball->transform()->setPosition({5, 0, 0});
  stepFrames(1);
  EXPECT_EQ(take(), (Log{"Zone:TriggerExit:Ball", "Ball:TriggerExit:Zone"}));
  stepFrames(2);
  EXPECT_TRUE(take().empty());
}

// Ball against box, the commonest pair of a fight (a shot against a body), with the trigger on
// either side: they meet exactly where the ball reaches the box (its edges rounded by the shape
// margin of 0.04), face on and against a vertical edge, and when the ball sits deep inside.
TEST_F(PhysicsMessages, TriggerBallsAndBoxesMeetWhereTheyTouch) {
  struct Case {
    bool ballIsTrigger;
    bool boxTurned;  // 45 degrees about y: an edge faces the ball
    float ballX;
    bool meets;
  };
  // Face on, half the box and the radius give 1 + 0.5 = 1.5, so 1.48 meets and 1.52 does not.
  // Turned, the edge lies at (1 - 0.04) · 1.414 + 0.04 ≈ 1.40 once rounded, so the limit is about
  // 1.90, between 1.85 and 1.95.
  const Case cases[] = {
      {true, false, 1.48f, true},  {true, false, 1.52f, false}, {true, true, 1.85f, true},
      {true, true, 1.95f, false},  {true, false, 0.0f, true},   {false, false, 1.48f, true},
      {false, false, 1.52f, false}, {false, true, 1.85f, true}, {false, true, 1.95f, false},
      {false, false, 0.0f, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "trigger ball " << c.ballIsTrigger << ", turned " << c.boxTurned << ", x "
                                    << c.ballX);
    const float z = 10.0f * static_cast<float>(n++);  // each case far from the others
    GameObject* target = box("Box", {0, 0, z}, {2, 2, 2}, 0, !c.ballIsTrigger);
    if (c.boxTurned) target->transform()->setRotation(Quaternion::euler({0, 45, 0}));
    GameObject* ball = sphere("Ball", {-5, 0, z}, 0.5f, 0, c.ballIsTrigger);
    ball->addComponent<Rigidbody>()->setIsKinematic(true);
    listen(target);
    stepFrames(1);
    // The first step runs with the ball 5 units away; its log is dropped so that the next check
    // sees only the move.
    take();
    ball->transform()->setPosition({c.ballX, 0, z});
    stepFrames(1);
    EXPECT_EQ(take(), c.meets ? (Log{"Box:TriggerEnter:Ball"}) : Log{});
    ball->transform()->setPosition({-5, 0, z});
    stepFrames(1);
    EXPECT_EQ(take(), c.meets ? (Log{"Box:TriggerExit:Ball"}) : Log{});
    destroy(target);
    destroy(ball);
    // destroy() takes effect by the end of a frame, so this step clears both objects before the
    // next case.
    stepFrames(1);
    take();
  }
}

// Three fixed steps per frame.
class PhysicsMessagesSlowFrames : public PhysicsMessages {
 protected:
  float frameTime() const override { return 0.06f; }
};

TEST_F(PhysicsMessagesSlowFrames, OneRoundOfMessagesPerFixedStep) {
  GameObject* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
  mover("Ball", {0, 0, 0});
  listen(zone);
  stepFrames(1);
  // The first of the three steps finds the pair new and the other two find it still touching.
  EXPECT_EQ(take(), (Log{"Zone:TriggerEnter:Ball", "Zone:TriggerStay:Ball", "Zone:TriggerStay:Ball"}));
}

TEST_F(PhysicsMessages, PairsNeedABodyAndLayersThatMeet) {
  GameObject* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
  GameObject* post = box("Post", {0, 0, 0});  // static inside static trigger: no messages
  GameObject* enemy = mover("Enemy", {0, 0, 0}, kEnemy);
  GameObject* player = box("PlayerZone", {0, 0, 0}, {2, 2, 2}, kPlayer, true);
  listen(zone);
  listen(post);
  listen(player);
  // The pair is set in one order and read back in the other: the order of the layers must not
  // matter.
  Physics::ignoreLayerCollision(kEnemy, kPlayer);
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(kPlayer, kEnemy));
  stepFrames(1);
  // Zone, Post and PlayerZone overlap without a body among them, and Enemy has a body but does not
  // meet PlayerZone's layer. Enemy inside the solid Post is silent too, as a kinematic body
  // against a static collider sends no collision message.
  EXPECT_EQ(take(), (Log{"Zone:TriggerEnter:Enemy"}));
  // Turning the pair back on takes effect at the next step.
  Physics::ignoreLayerCollision(kEnemy, kPlayer, false);
  stepFrames(1);
  EXPECT_EQ(take(), (Log{"Zone:TriggerStay:Enemy", "PlayerZone:TriggerEnter:Enemy"}));
  // Two colliders told to ignore each other stop touching, which ends their pair.
  Physics::ignoreCollision(zone->getComponent<Collider>(), enemy->getComponent<Collider>());
  EXPECT_TRUE(Physics::getIgnoreCollision(enemy->getComponent<Collider>(), zone->getComponent<Collider>()));
  stepFrames(1);
  // Zone gets an exit though the shapes still overlap, while the pair with PlayerZone goes on
  // untouched.
  EXPECT_EQ(take(), (Log{"Zone:TriggerExit:Enemy", "PlayerZone:TriggerStay:Enemy"}));
  stepFrames(1);
  EXPECT_EQ(take(), (Log{"PlayerZone:TriggerStay:Enemy"}));
}

TEST_F(PhysicsMessages, CollisionMessagesCarryTheOtherSideAndContacts) {
  GameObject* floor = ground();
  GameObject* crate = box("Crate", {0, 2, 0});
  auto* rb = crate->addComponent<Rigidbody>();
  auto* crateLog = listen(crate);
  listen(floor);
  Log log;
  // The log is only searched here, not taken, and the loop stops at the first landing, so the
  // check below finds the two enter lines and no stay. The 60 frames just bound the wait.
  for (int i = 0; i < 60 && std::find(heard.begin(), heard.end(), "Crate:CollisionEnter:Ground") == heard.end(); ++i)
    stepFrames(1);
  log = take();
  ASSERT_EQ(log, (Log{"Ground:CollisionEnter:Crate", "Crate:CollisionEnter:Ground"}));
  ASSERT_EQ(crateLog->collisions.size(), 1u);
  // This refers into the recorder's vector, which grows with later messages, so c must not be used
  // after the next stepFrames.
  const Collision& c = crateLog->collisions[0];
  EXPECT_EQ(c.gameObject(), floor);
  EXPECT_EQ(c.rigidbody(), nullptr);
  EXPECT_EQ(c.layer(), 0);
  ASSERT_GE(c.contactCount(), 1);
  for (const ContactPoint& p : c.contacts()) {
    EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f) << "points away from the ground, into the crate";
    EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
    EXPECT_EQ(p.otherCollider.get(), floor->getComponent<Collider>());
  }
  // Falling about 1.5 m: roughly sqrt(2·9.81·1.5) ≈ 5.4 m/s downwards relative to the ground.
  EXPECT_LT(c.relativeVelocity().y, -4.5f);
  EXPECT_GT(c.relativeVelocity().y, -6.5f);
  stepFrames(10);
  log = take();
  ASSERT_FALSE(log.empty());
  // A resting crate must not flicker between exit and enter.
  for (auto& line : log) EXPECT_NE(line.find("CollisionStay"), std::string::npos) << line;
  rb->addForce({0, 8, 0}, ForceMode::VelocityChange);
  stepFrames(5);
  log = take();
  // Stays may come before the exit within the five frames, so the exit is counted rather than the
  // whole log compared.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Crate:CollisionExit:Ground"), 1) << ::testing::PrintToString(log);
}

// Destroys whatever enters, one way or the other.
class Destroyer : public Behaviour {
  HM_COMPONENT(Destroyer)
 public:
  bool immediate = false;
  std::vector<std::string>* out = nullptr;
  void onTriggerEnter(Collider& other) override {
    // The name is noted first, because destroyImmediate may leave nothing to ask.
    out->push_back("destroy " + other.gameObject()->name());
    if (immediate)
      destroyImmediate(other.gameObject());
    else
      destroy(other.gameObject());
  }
  bool usesFrameUpdates() const override { return false; }
};

TEST_F(PhysicsMessages, DestroyingInsideAMessageNeverBreaksTheStep) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "destroyImmediate" : "destroy");
    GameObject* zone = box(immediate ? "ZoneB" : "ZoneA", {0, 0, 0}, {4, 4, 4}, 0, true);
    auto* d = zone->addComponent<Destroyer>();
    d->immediate = immediate;
    d->out = &heard;
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    std::vector<Ref<GameObject>> balls;
    for (int i = 0; i < 3; ++i) {
      GameObject* b = mover("Ball" + std::to_string(i), {static_cast<float>(i) - 1, 0, 0});
      listen(b);
      balls.emplace_back(b);
    }
    stepFrames(1);
    const Log log = take();
    const std::string zoneName = zone->name();
    if (immediate) {
      // Each ball is gone before its own side of the message: only the destroyer hears them.
      EXPECT_EQ(log, (Log{"destroy Ball0", "destroy Ball1", "destroy Ball2"}));
    } else {
      // A deferred destroy leaves the object until the end of the frame, so it hears its enter.
      EXPECT_EQ(log, (Log{"destroy Ball0", "Ball0:TriggerEnter:" + zoneName, "destroy Ball1",
                          "Ball1:TriggerEnter:" + zoneName, "destroy Ball2", "Ball2:TriggerEnter:" + zoneName}));
    }
    for (auto& b : balls) EXPECT_FALSE(b) << "gone by the end of the frame";
    stepFrames(2);
    EXPECT_TRUE(take().empty());
    // The next round builds its zone in the same place, so this one must be gone before it.
    destroyImmediate(zone);
  }
}

TEST_F(PhysicsMessages, SwitchedOffCollidersLeaveQuietlyAndComeBackWithAnEnter) {
  GameObject* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
  GameObject* ball = mover("Ball", {0, 0, 0});
  listen(zone);
  stepFrames(1);
  EXPECT_EQ(take(), (Log{"Zone:TriggerEnter:Ball"}));
  ball->getComponent<Collider>()->setEnabled(false);
  stepFrames(2);
  // Switching off sends no exit, even though the pair had entered.
  EXPECT_TRUE(take().empty());
  ball->getComponent<Collider>()->setEnabled(true);
  stepFrames(1);
  EXPECT_EQ(take(), (Log{"Zone:TriggerEnter:Ball"}));
  ball->setActive(false);
  stepFrames(1);
  ball->setActive(true);
  stepFrames(1);
  EXPECT_EQ(take(), (Log{"Zone:TriggerEnter:Ball"}));
  // Turning a trigger into a solid collider ends the trigger pair and starts a collision pair.
  zone->getComponent<Collider>()->setIsTrigger(false);
  ball->getComponent<Rigidbody>()->setIsKinematic(false);
  ball->getComponent<Rigidbody>()->setUseGravity(false);
  stepFrames(1);
  // Both come from the same step, the end of the old pair before the start of the new one.
  EXPECT_EQ(take(), (Log{"Zone:TriggerExit:Ball", "Zone:CollisionEnter:Ball"}));
}

TEST_F(PhysicsMessages, DeliveryFollowsCreationOrderAndReachesTheBodyObject) {
  GameObject* zone = box("Zone", {0, 0, 0}, {6, 2, 2}, 0, true);
  listen(zone);
  // Body objects whose colliders sit on children: both the part and the body hear.
  std::vector<GameObject*> bodies;
  for (int i = 0; i < 3; ++i) {
    GameObject* root = GameObject::create("Body" + std::to_string(i));
    root->transform()->setPosition({static_cast<float>(2 - 2 * i), 10, 0});  // reverse x order
    root->addComponent<Rigidbody>()->setIsKinematic(true);
    GameObject* part = sphere("Part" + std::to_string(i), {static_cast<float>(2 - 2 * i), 10, 0});
    // The part is placed at the body's own spot first; the test relies on it keeping that world
    // position when parented.
    part->transform()->setParent(root->transform());
    // Only the body object listens, so its lines show a message reaching it from a collider on its
    // child.
    listen(root);
    bodies.push_back(root);
  }
  stepFrames(1);
  EXPECT_TRUE(take().empty());
  // All three enter in the same step, at x = 2, 0 and -2. Ordering by x would put Part2 first;
  // creation order puts Part0 first.
  for (GameObject* b : bodies) b->transform()->setPosition(b->transform()->position() - Vector3(0, 10, 0));
  stepFrames(1);
  EXPECT_EQ(take(), (Log{"Zone:TriggerEnter:Part0", "Body0:TriggerEnter:Zone", "Zone:TriggerEnter:Part1",
                         "Body1:TriggerEnter:Zone", "Zone:TriggerEnter:Part2", "Body2:TriggerEnter:Zone"}));
}

TEST_F(PhysicsMessages, EachPartOfABodyIsToldApart) {
  GameObject* zone = box("Zone", {3, 0, 0}, {2, 2, 2}, 0, true);
  GameObject* body = GameObject::create("Body");
  body->addComponent<Rigidbody>()->setIsKinematic(true);
  GameObject* left = box("Left", {-3, 0, 0});
  GameObject* right = box("Right", {1, 0, 0});
  left->transform()->setParent(body->transform());
  right->transform()->setParent(body->transform());
  listen(zone);
  listen(left);
  listen(right);
  stepFrames(1);
  EXPECT_TRUE(take().empty());
  // Right now spans 1.7 to 2.7 and the zone 2 to 4; Left ends at -1.3 and must hear nothing.
  body->transform()->setPosition({1.2f, 0, 0});  // only Right reaches the zone
  stepFrames(1);
  EXPECT_EQ(take(), (Log{"Zone:TriggerEnter:Right", "Right:TriggerEnter:Zone"}));
  // A dynamic body's solid parts: the one that lands is the one reported.
  GameObject* floor = ground();
  listen(floor);
  GameObject* crate = GameObject::create("Crate");
  crate->transform()->setPosition({-10, 3, 0});
  crate->addComponent<Rigidbody>();
  // Low's underside is 1 above the ground and High's is 3, so High is not the one that touches.
  GameObject* low = box("Low", {-10, 1.5f, 0});
  GameObject* high = box("High", {-10, 3.5f, 0});
  low->transform()->setParent(crate->transform());
  high->transform()->setParent(crate->transform());
  Log landed;
  for (int i = 0; i < 60; ++i) {
    stepFrames(1);
    for (auto& line : take())
      if (line.find("Ground:CollisionEnter") == 0) landed.push_back(line);
  }
  EXPECT_EQ(landed, (Log{"Ground:CollisionEnter:Low"}));
}

TEST_F(PhysicsMessages, DisabledBehavioursStillHearPhysicsMessages) {
  GameObject* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
  auto* r = listen(zone);
  // Unlike a switched-off collider, a switched-off behaviour does not stop the messages.
  r->setEnabled(false);
  mover("Ball", {0, 0, 0});
  stepFrames(1);
  EXPECT_EQ(take(), (Log{"Zone:TriggerEnter:Ball"}));
}

// Notes its own number; the first one heard also adds a late listener and destroys one ahead.
class Numbered : public Behaviour {
  HM_COMPONENT(Numbered)
 public:
  int number = 0;
  std::vector<std::string>* out = nullptr;
  bool meddle = false;
  void onTriggerEnter(Collider&) override {
    out->push_back(std::to_string(number));
    if (!meddle) return;
    gameObject()->addComponent<Numbered>()->out = out;  // number 0: must not hear this message
    for (auto& c : gameObject()->components())
      if (auto* n = dynamic_cast<Numbered*>(c.get()); n && n->number == 3) destroyImmediate(n);
  }
  bool usesFrameUpdates() const override { return false; }
};

// A plain component among the behaviours, which hears nothing.
class Marker : public Component {
  HM_COMPONENT(Marker)
};

TEST_F(PhysicsMessages, EveryBehaviourOfAnObjectHearsInOrderEvenWhenHandlersChangeIt) {
  GameObject* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, 0, true);
  for (int i = 1; i <= 16; ++i) {
    // Markers land before numbers 5, 10 and 15, so delivery has to pass over components that are
    // not behaviours.
    if (i % 5 == 0) zone->addComponent<Marker>();
    auto* n = zone->addComponent<Numbered>();
    n->number = i;
    n->out = &heard;
    n->meddle = i == 1;
  }
  mover("Ball", {0, 0, 0});
  stepFrames(1);
  // Number 1 destroys 3 before its turn and adds a late one with number 0, so the log runs 1, 2, 4
  // and on to 16, with no 3 and no 0.
  Log expected;
  for (int i = 1; i <= 16; ++i)
    if (i != 3) expected.push_back(std::to_string(i));
  EXPECT_EQ(take(), expected);
}

}  // namespace
}  // namespace hm::test

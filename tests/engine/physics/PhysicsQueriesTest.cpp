/*
 * Checks the ray, sweep, overlap and check queries of Physics against scenes small enough for each
 * distance to be worked out by hand. The CastScene tests share four boxes lined up along +Z, while
 * the PhysicsQueries tests start without them and build their own objects. Many queries follow a
 * move, resize or setting change with no frame stepped in between, so they require the query to
 * bring the collision shapes up to date itself. Expected distances are face positions: a ray
 * measures to the face, and a swept shape stops short by its own half size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace hm::test {
namespace {

using QTI = QueryTriggerInteraction;

// Along +Z from the origin: a thin box on "Ignore Raycast", a trigger, a wall, an enemy.
class CastScene : public PhysicsFixture {
 protected:
  // The base runs first, as the boxes need the engine that it prepares. The z ranges noted beside
  // each box are its centre plus or minus half its size, for example 5 ± 0.5 for the wall. The
  // distances expected in the tests come from these near faces, so moving or resizing a box means
  // working them out again.
  void SetUp() override {
    PhysicsFixture::SetUp();
    hidden = box("Hidden", {0, 0, 1}, {1, 1, 0.4f}, LayerMask::kIgnoreRaycast);  // z 0.8 .. 1.2
    trigger = box("Trigger", {0, 0, 2.5f}, {2, 2, 1}, 0, true);                     // z 2 .. 3
    wall = box("Wall", {0, 0, 5}, {4, 4, 1});                                        // z 4.5 .. 5.5
    enemy = box("Enemy", {0, 0, 10}, {1, 1, 1}, kEnemy);                              // z 9.5 .. 10.5
  }
  // Kept so that tests can compare a hit by identity and alter one box halfway through. The
  // fixture does not delete them itself.
  GameObject* hidden = nullptr;
  GameObject* trigger = nullptr;
  GameObject* wall = nullptr;
  GameObject* enemy = nullptr;
};

// Chooses the query that a table row runs. The sphere and the box both reach 0.25 ahead of their
// centre, so against the same flat face they share one expected distance, 0.25 less than the
// ray's.
enum class Cast { Ray, Sphere, Box };

// One row of the table below: the query's arguments, the state of the global trigger switch and
// the object that must be found.
struct CastCase {
  const char* label;
  Cast cast;
  int mask;
  QTI triggers;
  float maxDistance;
  // Matters only when triggers is UseGlobal. Collide finds the trigger with the switch off, and
  // Ignore skips it with the switch on.
  bool globalHitsTriggers;
  const char* expected;  // "" = no hit
  // How far the shape's centre travels before contact, not where the contact lies: a 0.25 sphere
  // reports 4.25 for the wall face at 4.5. It is not read when no hit is expected.
  float distance;
};

TEST_F(CastScene, NearestHitHonoursMaskTriggersAndDistance) {
  const int all = LayerMask::kAllLayers;
  // This mask leaves out the "Ignore Raycast" layer. The hidden box is the nearest of all, yet
  // rows with this mask must report something behind it.
  const int def = LayerMask::kDefaultRaycastLayers;
  // A mask holds one bit per layer, whereas box() takes the plain index, so layer 8 becomes 256
  // here.
  const int enemyOnly = 1 << kEnemy;
  const float inf = Mathf::Infinity;
  // The limit applies to the travelled distance. A ray limited to 9.0 ends before the enemy's face
  // at 9.5, and one limited to 9.6 gets there. The short sphere row fails as well, since the
  // sphere would need to travel 9.25.
  const CastCase cases[] = {
      {"ray default mask sees triggers", Cast::Ray, def, QTI::UseGlobal, inf, true, "Trigger", 2.0f},
      {"ray ignoring triggers", Cast::Ray, def, QTI::Ignore, inf, true, "Wall", 4.5f},
      {"ray global setting off", Cast::Ray, def, QTI::UseGlobal, inf, false, "Wall", 4.5f},
      {"ray forced to collide", Cast::Ray, def, QTI::Collide, inf, false, "Trigger", 2.0f},
      {"ray on enemy layer", Cast::Ray, enemyOnly, QTI::UseGlobal, inf, true, "Enemy", 9.5f},
      {"ray on all layers", Cast::Ray, all, QTI::Ignore, inf, true, "Hidden", 0.8f},
      {"ray too short", Cast::Ray, enemyOnly, QTI::UseGlobal, 9.0f, true, "", 0},
      {"ray exactly long enough", Cast::Ray, enemyOnly, QTI::UseGlobal, 9.6f, true, "Enemy", 9.5f},
      {"ray on an empty mask", Cast::Ray, 0, QTI::Collide, inf, true, "", 0},
      {"sphere default", Cast::Sphere, def, QTI::UseGlobal, inf, true, "Trigger", 1.75f},
      {"sphere ignoring triggers", Cast::Sphere, def, QTI::Ignore, inf, true, "Wall", 4.25f},
      {"sphere on all layers", Cast::Sphere, all, QTI::Ignore, inf, true, "Hidden", 0.55f},
      {"sphere on enemy layer", Cast::Sphere, enemyOnly, QTI::UseGlobal, 150.0f, true, "Enemy", 9.25f},
      {"sphere too short", Cast::Sphere, enemyOnly, QTI::UseGlobal, 9.0f, true, "", 0},
      {"box default", Cast::Box, def, QTI::UseGlobal, inf, true, "Trigger", 1.75f},
      {"box ignoring triggers", Cast::Box, def, QTI::Ignore, inf, true, "Wall", 4.25f},
      {"box on enemy layer", Cast::Box, enemyOnly, QTI::Ignore, inf, true, "Enemy", 9.25f},
  };
  for (const CastCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Set again for each row, because the switch keeps its value between queries and an earlier
    // row may have turned it off.
    Physics::setQueriesHitTriggers(c.globalHitsTriggers);
    RaycastHit hit;
    bool found = false;
    const Vector3 origin{0, 0, 0}, dir{0, 0, 1};
    switch (c.cast) {
      case Cast::Ray:
        found = Physics::raycast(origin, dir, hit, c.maxDistance, c.mask, c.triggers);
        // The overload without a hit result must give the same yes or no for the same arguments.
        EXPECT_EQ(found, Physics::raycast(origin, dir, c.maxDistance, c.mask, c.triggers));
        break;
      case Cast::Sphere:
        found = Physics::sphereCast(origin, 0.25f, dir, hit, c.maxDistance, c.mask, c.triggers);
        break;
      case Cast::Box:
        // The second argument holds half extents: 0.25 puts the leading face 0.25 ahead of the
        // centre, which gives 2 - 0.25 = 1.75 for the trigger.
        found = Physics::boxCast(origin, {0.25f, 0.25f, 0.25f}, dir, hit, Quaternion::identity(), c.maxDistance,
                                 c.mask, c.triggers);
        break;
    }
    // Wrapping the pointer in a string compares the text rather than the address. The row ends
    // here, as there is no hit to look into.
    if (std::string(c.expected).empty()) {
      EXPECT_FALSE(found);
      continue;
    }
    // These two are assertions rather than expectations because the lines below follow the hit's
    // collider and object.
    ASSERT_TRUE(found);
    ASSERT_NE(hit.collider(), nullptr);
    EXPECT_EQ(hit.gameObject()->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
    // The normal points back towards the caster, so a cast along +Z that meets a front face gives
    // -1.
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // Only for a ray does the contact's z equal the distance, as it starts at z = 0 and has no
    // width. A sphere that travelled 4.25 touches at 4.5.
    if (c.cast == Cast::Ray) {
      EXPECT_NEAR(hit.point.z, c.distance, 2e-3f);
    }
  }
  // The switch is not local to this test, so the test ends with it on.
  Physics::setQueriesHitTriggers(true);
}

// The list variants are checked by comparing whole name lists, which pins the order and the
// absence of duplicates in one go. With default arguments the trigger is included and the hidden
// box is not.
TEST_F(CastScene, AllVariantsReportEachColliderOnceNearestFirst) {
  auto names = [](const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.gameObject()->name());
    return out;
  };
  const Vector3 fwd{0, 0, 1};
  auto rays = Physics::raycastAll({0, 0, 0}, fwd);
  EXPECT_EQ(names(rays), (std::vector<std::string>{"Trigger", "Wall", "Enemy"}));
  // Stops the test before rays[1] is read from a list that is too short.
  ASSERT_EQ(rays.size(), 3u);
  EXPECT_NEAR(rays[1].distance, 4.5f, 1e-3f);
  // The limit of 6 cuts off the enemy at 9.5, Ignore drops the trigger, and the full mask lets the
  // hidden box in at 0.8.
  EXPECT_EQ(names(Physics::raycastAll({0, 0, 0}, fwd, 6.0f, LayerMask::kAllLayers, QTI::Ignore)),
            (std::vector<std::string>{"Hidden", "Wall"}));
  EXPECT_EQ(names(Physics::sphereCastAll({0, 0, 0}, 0.25f, fwd, Mathf::Infinity, LayerMask::kDefaultRaycastLayers,
                                         QTI::Ignore)),
            (std::vector<std::string>{"Wall", "Enemy"}));
  EXPECT_EQ(names(Physics::boxCastAll({0, 0, 0}, {0.25f, 0.25f, 0.25f}, fwd)),
            (std::vector<std::string>{"Trigger", "Wall", "Enemy"}));
}

// A sweep that begins in contact must report that shape at distance 0 and still go on to whatever
// lies ahead. This differs from a ray, which leaves out the collider it starts in.
TEST_F(CastScene, SweepsReportShapesTheyStartInsideAtDistanceZero) {
  RaycastHit hit;
  // The sphere starts inside the wall: Bullet's sweep alone would miss it.
  ASSERT_TRUE(Physics::sphereCast({0, 0, 5}, 0.25f, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject(), wall);
  EXPECT_FLOAT_EQ(hit.distance, 0.0f);
  // The sphere starts at the wall's centre, and the normal expected for it is the reverse of the
  // sweep direction.
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
  auto all = Physics::sphereCastAll({0, 0, 5}, 0.25f, {0, 0, 1});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject(), wall);
  EXPECT_EQ(all[1].gameObject(), enemy);
  // From z = 5 the sphere's front is at 5.25, which leaves 4.25 to the enemy's face at 9.5.
  EXPECT_NEAR(all[1].distance, 4.25f, 2e-3f);
  // Overlapping a face from outside counts too.
  ASSERT_TRUE(Physics::sphereCast({0, 0, 4.4f}, 0.25f, {0, 1, 0}, hit, 1.0f));
  // The sphere reaches from 4.15 to 4.65 and so straddles the face at 4.5. It moves along +Y,
  // parallel to that face, so the contact exists from the start and is not reached by travelling.
  EXPECT_EQ(hit.gameObject(), wall);
  EXPECT_FLOAT_EQ(hit.distance, 0.0f);
  // The contact point lies on the wall's face, not at the sphere's centre at 4.4.
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-2f);
  ASSERT_TRUE(Physics::boxCast({0, 0, 10}, {0.1f, 0.1f, 0.1f}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.gameObject(), enemy);
  EXPECT_FLOAT_EQ(hit.distance, 0.0f);
}

TEST_F(CastScene, RayStartingInsideAColliderPassesThroughIt) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 0, 5}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject(), enemy);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

// Overlap queries return colliders in creation order rather than by distance, and the name lists
// below depend on it. The probe off the wall's corner is 0.22, 0.22 and 0.1 away from (2, 2, 4.5),
// about 0.327 in a straight line, so a radius of 0.3 just fails to touch.
TEST_F(CastScene, OverlapsAndChecks) {
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject()->name());
    return out;
  };
  EXPECT_EQ(names(Physics::overlapSphere({0, 0, 2.5f}, 0.5f)), (std::vector<std::string>{"Trigger"}));
  EXPECT_TRUE(Physics::overlapSphere({0, 0, 2.5f}, 0.5f, LayerMask::kDefaultRaycastLayers, QTI::Ignore).empty());
  // Creation order, every layer when asked.
  EXPECT_EQ(names(Physics::overlapSphere({0, 0, 5}, 20.0f, LayerMask::kAllLayers)),
            (std::vector<std::string>{"Hidden", "Trigger", "Wall", "Enemy"}));
  EXPECT_EQ(names(Physics::overlapSphere({0, 0, 5}, 20.0f)), (std::vector<std::string>{"Trigger", "Wall", "Enemy"}));
  EXPECT_EQ(names(Physics::overlapSphere({0, 0, 5}, 20.0f, 1 << kEnemy)), (std::vector<std::string>{"Enemy"}));
  // Bounding boxes overlap but the shapes do not: a sphere off the wall's corner.
  EXPECT_TRUE(Physics::overlapSphere({2.22f, 2.22f, 4.4f}, 0.3f).empty());
  EXPECT_EQ(names(Physics::overlapBox({0, 0, 5}, {0.1f, 0.1f, 0.1f})), (std::vector<std::string>{"Wall"}));
  // A rotated probe: 45° about Y, its corner reaches the enemy's face at z = 9.5 only when turned.
  EXPECT_TRUE(Physics::overlapBox({0, 0, 8.85f}, {0.5f, 0.5f, 0.5f}).empty());
  // Unturned, the probe ends at 8.85 + 0.5 = 9.35. Turned by 45° its edge reaches 8.85 + 0.707,
  // about 9.56, which is past the face at 9.5.
  EXPECT_EQ(names(Physics::overlapBox({0, 0, 8.85f}, {0.5f, 0.5f, 0.5f}, Quaternion::euler(0, 45, 0))),
            (std::vector<std::string>{"Enemy"}));
  EXPECT_TRUE(Physics::checkSphere({0, 0, 10}, 0.1f));
  // The enemy box is there, but on layer 8, and this mask holds only layer 9.
  EXPECT_FALSE(Physics::checkSphere({0, 0, 10}, 0.1f, 1 << kPlayer));
  EXPECT_FALSE(Physics::checkSphere({0, 3, 0}, 0.5f));
  EXPECT_TRUE(Physics::checkBox({0, 0, 2.5f}, {0.1f, 0.1f, 0.1f}));
  // The same probe as the line before, lying wholly inside the trigger, so ignoring triggers
  // leaves nothing to find.
  EXPECT_FALSE(Physics::checkBox({0, 0, 2.5f}, {0.1f, 0.1f, 0.1f}, Quaternion::identity(),
                                 LayerMask::kDefaultRaycastLayers, QTI::Ignore));
}

// No frame is stepped anywhere in this test, so each change has to reach the very next query. The
// steps build on each other: the wall is switched back on before the trigger is made solid, and
// the last part needs both the wall gone and the trigger shrunk.
TEST_F(CastScene, LayerEnabledAndTriggerChangesAreSeenAtOnce) {
  RaycastHit hit;
  const int enemyOnly = 1 << kEnemy;
  enemy->setLayer(kPlayer);
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, enemyOnly));
  enemy->setLayer(kEnemy);
  EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, enemyOnly));
  // Disabling only the component is enough: with the trigger ignored and the wall out of play, the
  // ray goes on to the enemy.
  wall->getComponent<BoxCollider>()->setEnabled(false);
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, LayerMask::kDefaultRaycastLayers,
                               QTI::Ignore));
  EXPECT_EQ(hit.gameObject(), enemy);
  wall->getComponent<BoxCollider>()->setEnabled(true);
  // Once solid, the box is no longer covered by Ignore and becomes the nearest hit, in front of
  // the restored wall.
  trigger->getComponent<BoxCollider>()->setIsTrigger(false);
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, LayerMask::kDefaultRaycastLayers,
                               QTI::Ignore));
  EXPECT_EQ(hit.gameObject(), trigger);
  wall->setActive(false);
  // The box now spans only -0.05 to 0.05 in y, so a ray at y = 0.3 passes over it and meets the
  // enemy, which reaches up to 0.5.
  trigger->getComponent<BoxCollider>()->setSize({0.1f, 0.1f, 0.1f});
  ASSERT_TRUE(Physics::raycast({0, 0.3f, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject(), enemy);
}

// Adds nothing to the base. It gives these tests a suite of their own that starts without the
// boxes of CastScene.
class PhysicsQueries : public PhysicsFixture {};

// Moves its target and casts within its own update: the query must see the new place.
class MoveAndCast : public Behaviour {
  HM_COMPONENT(MoveAndCast)
 public:
  // Must be set before the first update, which uses it unchecked. The test does so between adding
  // the component and stepping a frame.
  GameObject* target = nullptr;
  bool hitThisFrame = false;
  // Stays at -1 until update has run, which tells a component that never ran from a measured
  // distance.
  float distance = -1;
  void update() override {
    target->transform()->setPosition({0, 0, 3});
    RaycastHit hit;
    hitThisFrame = Physics::raycast({0, 0, 0}, {0, 0, 1}, hit) && hit.gameObject() == target;
    distance = hit.distance;
  }
};

// Covers the ways a collider can come to a new place: moved by a script in its update, just
// created, moved directly, moved with a parent and scaled by a parent. The boxes use separate
// heights (y = 0, 5 and 8) so that the rays do not meet each other's targets.
TEST_F(PhysicsQueries, BoxMovedThisFrameIsHitThisFrame) {
  GameObject* b = box("Mover", {100, 0, 0});
  stepFrames(2);
  RaycastHit hit;
  // Shows that the line is empty while the box is still at x = 100, so the later hit can only come
  // from the move.
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  auto* caster = GameObject::create("Caster")->addComponent<MoveAndCast>();
  caster->target = b;
  stepFrames(1);
  EXPECT_TRUE(caster->hitThisFrame);
  // The update puts the box at z = 3 with a depth of 1, so its near face is at 2.5.
  EXPECT_NEAR(caster->distance, 2.5f, 1e-3f);
  // Created and cast in the same breath, no frame in between; moved again, cast again.
  GameObject* fresh = box("Fresh", {0, 5, 1}, {1, 1, 1});
  ASSERT_TRUE(Physics::raycast({0, 5, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject(), fresh);
  fresh->transform()->setPosition({0, 5, 7});
  ASSERT_TRUE(Physics::raycast({0, 5, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
  // Moving a parent moves its collider child.
  GameObject* parent = GameObject::create("Parent");
  GameObject* child = box("Child", {0, 8, 2});
  child->transform()->setParent(parent->transform());
  ASSERT_TRUE(Physics::raycast({0, 8, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
  parent->transform()->setPosition({0, 0, 3});
  ASSERT_TRUE(Physics::raycast({0, 8, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject(), child);
  // The child sat at z = 2 under a parent at the origin. Moving the parent by 3 brings it to 5 and
  // its face to 4.5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  // Scaling a parent resizes the shape.
  parent->transform()->setLocalScale({1, 1, 3});
  ASSERT_TRUE(Physics::raycast({0, 8, 0}, {0, 0, 1}, hit));
  // The scale acts on the child's offset and on its size: parent at 3, offset 2 × 3 = 6, half
  // depth 0.5 × 3 = 1.5, which gives 7.5.
  EXPECT_NEAR(hit.distance, 3 + 6 - 1.5f, 1e-3f);
}

// A hit on a collider below a Rigidbody names two objects: gameObject() is the one that holds the
// collider, while transform() and rigidbody() belong to the body. Without a body, transform()
// falls back to the collider's own.
TEST_F(PhysicsQueries, HitOnABodyPartReportsTheBodyAsTheHitObject) {
  GameObject* body = GameObject::create("Body");
  body->transform()->setPosition({0, 0, 5});
  auto* rb = body->addComponent<Rigidbody>();
  rb->setIsKinematic(true);
  GameObject* arm = box("Arm", {2, 0, 5}, {1, 1, 1}, kEnemy);
  arm->transform()->setParent(body->transform());
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({2, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject(), arm);
  EXPECT_EQ(hit.rigidbody(), rb);
  EXPECT_EQ(hit.transform(), body->transform());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  // The body's part keeps its own layer inside the body.
  EXPECT_FALSE(Physics::raycast({2, 0, 0}, {0, 0, 1}, hit, Mathf::Infinity, 1 << kPlayer));
  // Moving the body moves the part at once.
  body->transform()->setPosition({0, 0, 8});
  // The arm moves with its parent to z = 8 with no frame stepped, so its near face is at 7.5.
  ASSERT_TRUE(Physics::raycast({2, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  // Without the body the part is a static collider again.
  destroyImmediate(rb);
  // The arm is still a child of the body's object, so what changes the answer is the removed
  // component, not the hierarchy.
  ASSERT_TRUE(Physics::raycast({2, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.rigidbody(), nullptr);
  EXPECT_EQ(hit.transform(), arm->transform());
}

TEST_F(PhysicsQueries, PrimitivesGetCollidersAndMeshesAreSingleSided) {
  // Being static, the counter can be used by a lambda that captures nothing. It is reset by hand
  // because a static keeps its value if the test runs again in the same process.
  static int previousCalls = 0;
  previousCalls = 0;
  auto saved = GameObject::primitiveBuilder;
  GameObject::primitiveBuilder = [](GameObject&, PrimitiveType) { ++previousCalls; };
  Physics::installPrimitiveColliders();
  Physics::installPrimitiveColliders();  // a second install must not chain onto itself
  GameObject* plane = GameObject::createPrimitive(PrimitiveType::Plane);
  GameObject* cube = GameObject::createPrimitive(PrimitiveType::Cube);
  GameObject* ball = GameObject::createPrimitive(PrimitiveType::Sphere);
  GameObject* pill = GameObject::createPrimitive(PrimitiveType::Capsule);
  // Put back before the first assertion, so a failing one cannot leave the counting builder
  // installed for later tests.
  GameObject::primitiveBuilder = saved;
  // Four objects and one call each: the installed builder still passes on to the one that was
  // there before it.
  EXPECT_EQ(previousCalls, 4);
  ASSERT_NE(plane->getComponent<MeshCollider>(), nullptr);
  EXPECT_NE(cube->getComponent<BoxCollider>(), nullptr);
  EXPECT_NE(ball->getComponent<SphereCollider>(), nullptr);
  EXPECT_NE(pill->getComponent<CapsuleCollider>(), nullptr);
  // Spread out along x so that each shape can be probed by its own downward ray.
  cube->transform()->setPosition({20, 0, 0});
  ball->transform()->setPosition({30, 0, 0});
  pill->transform()->setPosition({40, 0, 0});

  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({1, 5, 1}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject(), plane);
  EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  // A hit on a mesh also tells which triangle was met, so the index must not be negative.
  EXPECT_GE(hit.triangleIndex, 0);
  EXPECT_FALSE(Physics::raycast({1, -5, 1}, {0, 1, 0}, hit)) << "back faces are not hit";
  EXPECT_FALSE(Physics::raycast({6, 5, 1}, {0, -1, 0}, hit)) << "outside the 10 × 10 plane";
  ASSERT_TRUE(Physics::raycast({30, 5, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  ASSERT_TRUE(Physics::raycast({40, 5, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);  // capsule height 2
  // Bounds follow the transform and the settings; the x extent reads as the radius.
  ball->transform()->setLocalScale({2, 2, 2});
  // The radius of 0.5 doubles with the scale, and bounds() must show it without a frame in
  // between.
  EXPECT_NEAR(ball->getComponent<SphereCollider>()->bounds().extents.x, 1.0f, 1e-5f);
  EXPECT_NEAR(cube->getComponent<BoxCollider>()->bounds().size().y, 1.0f, 1e-5f);
}

TEST_F(PhysicsQueries, ScaledAndRotatedShapesAreHitWhereTheyAre) {
  GameObject* b = box("Turned", {0, 0, 10}, {1, 1, 4});
  b->transform()->setRotation(Quaternion::euler(0, 90, 0));  // the long side now runs along X
  RaycastHit hit;
  // The turned box covers x from -2 to 2 and z from 9.5 to 10.5. Without the turn it would reach
  // only 0.5 to the side and this ray would miss, so the hit proves the rotation was applied.
  ASSERT_TRUE(Physics::raycast({1.5f, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
  EXPECT_FALSE(Physics::raycast({2.5f, 0, 0}, {0, 0, 1}, hit));
  GameObject* s = sphere("Ball", {10, 0, 0}, 0.5f);
  s->transform()->setLocalScale({1, 4, 1});  // a sphere takes its largest scale
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.gameObject(), s);
  // The largest scale, 4 along y, makes the radius 2 in all directions, so the ray along x meets
  // it at 10 - 2 = 8 although the x scale is 1.
  EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
  auto* offset = box("Offset", {0, 20, 0})->getComponent<BoxCollider>();
  // Only the collider shifts: the object stays at z = 0 while its box covers 4.5 to 5.5.
  offset->setCenter({0, 0, 5});
  ASSERT_TRUE(Physics::raycast({0, 20, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(offset->bounds().center.z, 5.0f, 1e-5f);
  // A point outside is moved to the nearest face, and a point inside, as on the next line, comes
  // back unchanged.
  EXPECT_NEAR(offset->closestPoint({0, 20, 0}).z, 4.5f, 1e-2f);
  EXPECT_TRUE(offset->closestPoint({0, 20, 5}) == Vector3(0, 20, 5));
  // This ray is tested against the one collider only, so the same ray turned round has nothing to
  // hit.
  EXPECT_TRUE(offset->raycast(Ray({0, 20, 0}, {0, 0, 1}), hit, 100.0f));
  EXPECT_FALSE(offset->raycast(Ray({0, 20, 0}, {0, 0, -1}), hit, 100.0f));
}

// Run in the scene with boxes on purpose: with sound arguments these queries would find something,
// so an empty answer comes from the bad value itself. Covered are NaN, a direction without length,
// a negative limit and a negative radius.
TEST_F(CastScene, BadInputGivesNoHitAndNoCrash) {
  RaycastHit hit;
  const float nan = std::nanf("");
  EXPECT_FALSE(Physics::raycast({nan, 0, 0}, {0, 0, 1}, hit));
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}, hit));
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, -1.0f));
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, nan));
  EXPECT_FALSE(Physics::sphereCast({0, 0, 0}, 0.25f, {0, 0, 0}, hit));
  EXPECT_TRUE(Physics::overlapSphere({nan, 0, 0}, 1.0f).empty());
  EXPECT_TRUE(Physics::overlapSphere({0, 0, 5}, -1.0f).empty());
  // A zero radius sweeps like a ray.
  ASSERT_TRUE(Physics::sphereCast({0, 0, 0}, 0.0f, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
  // 40 is beyond the 32 bits of a layer mask. The call must write an error to the log instead of
  // failing hard.
  Physics::ignoreLayerCollision(3, 40);
  EXPECT_TRUE(log->containsError("out of range"));
}

// Bars that first move without turning and then turn a quarter about y are found where they point
// now, whether they stand alone, ride a kinematic body or took another's place when one was removed.
TEST_F(PhysicsFixture, CollidersThatTurnAfterFlyingStraightAreFoundAlongTheirNewLength) {
  std::vector<GameObject*> bars;
  // The bars stand 20 apart, so a probe ray 10 long cannot reach a neighbour. Those with an odd
  // index get a kinematic body, which leaves two of each kind.
  for (int i = 0; i < 4; ++i) {
    GameObject* bar = box("Bar " + std::to_string(i), {i * 20.0f, 0, 0}, {4, 0.2f, 0.2f});
    if (i % 2 == 1) bar->addComponent<Rigidbody>()->setIsKinematic(true);
    bars.push_back(bar);
  }
  // Moves each bar by 0.5 in total without turning it, one frame per move, so that the later turn
  // follows a run of pure translations.
  for (int step = 0; step < 5; ++step) {
    for (GameObject* bar : bars) bar->transform()->setPosition(bar->transform()->position() + Vector3(0, 0, 0.1f));
    stepFrames(1);
  }
  // Along x, 1.5 to the side of each bar's centre: clear of a bar lying along x.
  auto crossed = [](GameObject* bar) {
    // A bar lying along x is only 0.1 thick to either side, so a ray 1.5 off its centre misses.
    // After a quarter turn it reaches 2 along z and is crossed.
    const Vector3 c = bar->transform()->position();
    RaycastHit hit;
    return Physics::raycast(c + Vector3(-5, 0, 1.5f), {1, 0, 0}, hit, 10.0f) && hit.collider() &&
           hit.collider()->gameObject() == bar;
  };
  for (GameObject* bar : bars) EXPECT_FALSE(crossed(bar)) << bar->name();
  destroyImmediate(bars[0]);
  // The pointer is dropped along with the object, since the loops below use each entry that is
  // left.
  bars.erase(bars.begin());
  stepFrames(1);
  for (GameObject* bar : bars) bar->transform()->setRotation(Quaternion::euler(0, 90, 0));
  stepFrames(1);
  for (GameObject* bar : bars) EXPECT_TRUE(crossed(bar)) << bar->name() << " lies along z now";
  // Turning back checks the other direction: the former length must not linger as a false hit.
  for (GameObject* bar : bars) bar->transform()->setRotation(Quaternion::identity());
  stepFrames(1);
  for (GameObject* bar : bars) EXPECT_FALSE(crossed(bar)) << bar->name() << " turned back";
}

// A pooled object keeps its collider's shape while it is switched off; whatever changed in the
// meantime (the collider's settings, the object's scale) must still show when it is back.
TEST_F(PhysicsQueries, AColliderSwitchedOffAndOnAgainHasTheShapeItHasNow) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*change)(GameObject*);
    float reach;  // how far from the centre a ray along the surface still meets it
  };
  // Each reach is 0.05 less than the radius the ball should have by then: 0.5, 1.5, 0.5 × 2 = 1
  // and 0.5.
  const Case cases[] = {
      {"unchanged", [](GameObject*) {}, 0.45f},
      {"radius grown", [](GameObject* go) { go->getComponent<SphereCollider>()->setRadius(1.5f); }, 1.45f},
      {"object scaled", [](GameObject* go) { go->transform()->setLocalScale({2, 2, 2}); }, 0.95f},
      {"made a trigger", [](GameObject* go) { go->getComponent<SphereCollider>()->setIsTrigger(true); }, 0.45f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* ball = sphere("Ball", {0, 0, 5}, 0.5f);
    stepFrames(1);
    ball->setActive(false);
    stepFrames(1);
    // Applied while the ball is inactive, after one frame switched on and one switched off. No
    // frame follows the reactivation, so the query itself must see the new shape.
    c.change(ball);
    ball->setActive(true);
    RaycastHit hit;
    // A ray passing just inside the reach meets the ball, one just outside does not.
    EXPECT_TRUE(Physics::raycast({c.reach - 0.02f, 0, 0}, {0, 0, 1}, hit, 20.0f));
    // For the unchanged ball the two rays pass at 0.43 and 0.55 from the centre, on either side of
    // its radius of 0.5.
    EXPECT_FALSE(Physics::raycast({c.reach + 0.1f, 0, 0}, {0, 0, 1}, hit, 20.0f));
    const bool trigger = ball->getComponent<SphereCollider>()->isTrigger();
    // With triggers ignored, only the row that made the ball a trigger may miss.
    EXPECT_EQ(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f, LayerMask::kDefaultRaycastLayers, QTI::Ignore),
              !trigger);
    // Removed at once, as the next row puts its ball in the same place.
    destroyImmediate(ball);
  }
}

}  // namespace
}  // namespace hm::test

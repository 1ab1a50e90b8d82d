/*
 * Fires rays and swept spheres at random boxes, spheres and capsules, and compares the answers
 * with a second way of finding them. Each round creates one shape, aims at it from outside, checks
 * the result and destroys the shape, so a cast never meets one left from an earlier round. The
 * generators start from fixed seeds, which makes a failing case number repeatable. Counts of hits
 * at the end keep a test from passing because everything missed.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace hm::test {
namespace {

// Casts are answered by closed-form shape tests; these cross-check them against Bullet's own ray
// test and contact tests (GJK), which share no code with them, on randomly placed, turned and
// scaled shapes. Both see boxes with edges rounded by the collision margin.
class CastAccuracy : public PhysicsFixture {
 protected:
  // Makes one collider with a random place, turn and kind, drawing all values from the caller's
  // generator. Adding or removing a draw shifts the values that follow, and so changes the later
  // cases.
  Collider* randomShape(std::mt19937& rng) {
    std::uniform_real_distribution<float> u(0.3f, 2.0f), angle(0.0f, 360.0f), pos(-1.0f, 1.0f);
    GameObject* go = GameObject::create("Shape");
    go->transform()->setPosition({pos(rng), pos(rng), pos(rng)});
    go->transform()->setRotation(Quaternion::euler(angle(rng), angle(rng), angle(rng)));
    Collider* c = nullptr;
    switch (rng() % 3) {
      case 0: {
        auto* b = go->addComponent<BoxCollider>();
        b->setSize({u(rng), u(rng), u(rng)});
        // Moves the box off its object's position, so a cast that ignored the collider's centre
        // would be caught.
        b->setCenter({pos(rng) * 0.3f, 0, 0});
        go->transform()->setLocalScale({u(rng), u(rng), u(rng)});
        c = b;
        break;
      }
      case 1: {
        auto* s = go->addComponent<SphereCollider>();
        s->setRadius(u(rng) * 0.5f);
        // One factor for all axes keeps the sphere a sphere; the box above gets three separate
        // ones.
        go->transform()->setLocalScale(Vector3::one() * u(rng));
        c = s;
        break;
      }
      default: {
        auto* k = go->addComponent<CapsuleCollider>();
        k->setRadius(u(rng) * 0.3f);
        k->setHeight(u(rng) * 2);
        k->setDirection(static_cast<int>(rng() % 3));
        c = k;
        break;
      }
    }
    return c;
  }
};

TEST_F(CastAccuracy, RaysAgreeWithBulletsRayTest) {
  std::mt19937 rng(1234u);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  int hits = 0, compared = 0;
  for (int i = 0; i < 300; ++i) {
    Collider* c = randomShape(rng);
    // A start 8 units from the world's origin is outside every shape: the largest box reaches
    // about 3.5 from its own centre, and that centre is less than 2.5 from the origin.
    const Vector3 origin = Vector3(u(rng), u(rng), u(rng)).normalized() * 8.0f;
    const Vector3 aim = c->transform()->position() + Vector3(u(rng), u(rng), u(rng)) * 0.6f;
    const Vector3 dir = (aim - origin).normalized();
    RaycastHit mine, bullet;
    const bool a = Physics::raycast(origin, dir, mine, 20.0f, LayerMask::kAllLayers);
    const bool b = c->raycast(Ray(origin, dir), bullet, 20.0f);
    ++compared;
    // One test hit and the other missed. If two rays shifted 2 mm to opposite sides also disagree,
    // the edge of the shape runs between them and either answer is fair.
    if (a != b) {
      // Only a grazing ray may be judged differently: nudged a hair it must agree one way.
      const Vector3 side = Vector3::cross(dir, Vector3::up()).normalized() * 2e-3f;
      RaycastHit h1, h2;
      EXPECT_TRUE(Physics::raycast(origin + side, dir, h1, 20.0f) != Physics::raycast(origin - side, dir, h2, 20.0f) ||
                  std::fabs(mine.distance - bullet.distance) < 1e-2f)
          << "case " << i;
    } else if (a) {
      ++hits;
      // Bullet's iterative ray test settles within a few millimetres at grazing angles.
      EXPECT_NEAR(mine.distance, bullet.distance, 5e-3f) << "case " << i;
      // Allows the two normals to differ by about 8 degrees.
      EXPECT_GT(Vector3::dot(mine.normal, bullet.normal), 0.99f) << "case " << i;
      EXPECT_LT(Vector3::dot(mine.normal, dir), 0.0f) << "case " << i;
    }
    destroyImmediate(c->gameObject());
  }
  EXPECT_GT(hits, 150) << "aimed at the shape, most rays hit";
  EXPECT_EQ(compared, 300);
}

TEST_F(CastAccuracy, SphereSweepsStopWhereContactBegins) {
  std::mt19937 rng(4321u);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f), radius(0.05f, 0.5f);
  int hits = 0;
  for (int i = 0; i < 300; ++i) {
    Collider* c = randomShape(rng);
    const Vector3 origin = Vector3(u(rng), u(rng), u(rng)).normalized() * 8.0f;
    const Vector3 aim = c->transform()->position() + Vector3(u(rng), u(rng), u(rng)) * 0.6f;
    const Vector3 dir = (aim - origin).normalized();
    const float r = radius(rng);
    RaycastHit hit;
    if (Physics::sphereCast(origin, r, dir, hit, 20.0f, LayerMask::kAllLayers)) {
      ++hits;
      // The sphere starts clear of the shape, so a distance of zero would mean a false overlap at
      // the start.
      ASSERT_GT(hit.distance, 0.0f) << "case " << i;
      // Bullet's contact test: clear just before, touching just after.
      EXPECT_FALSE(Physics::checkSphere(origin + dir * (hit.distance - 5e-3f), r, LayerMask::kAllLayers)) << "case " << i;
      EXPECT_TRUE(Physics::checkSphere(origin + dir * (hit.distance + 5e-3f), r, LayerMask::kAllLayers)) << "case " << i;
      // The contact point lies on the moving sphere's surface, one radius from where its centre
      // stopped. Two lines below, it is checked against the collider's own surface as well.
      EXPECT_NEAR(Vector3::distance(hit.point, origin + dir * hit.distance), r, 2e-3f) << "case " << i;
      EXPECT_LT(Vector3::dot(hit.normal, dir), 1e-4f) << "case " << i;
      EXPECT_NEAR(Vector3::distance(c->closestPoint(hit.point), hit.point), 0.0f, 5e-3f) << "case " << i;
    } else {
      // On a miss the path is sampled every 0.2 units. The sphere is 2% smaller here, so that a
      // near touch does not count as a contact.
      for (int k = 0; k <= 100; ++k)
        EXPECT_FALSE(Physics::checkSphere(origin + dir * (20.0f * k / 100), r * 0.98f, LayerMask::kAllLayers))
            << "case " << i << " step " << k;
    }
    destroyImmediate(c->gameObject());
  }
  EXPECT_GT(hits, 200);
}

}  // namespace
}  // namespace hm::test

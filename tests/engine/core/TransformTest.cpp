#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

void expectNear(Vector3 a, Vector3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class Transforms : public test::EngineFixture {};

// The world-to-local matrix is kept between moves; every change to the transform, to an ancestor
// or to the parent link must be seen by the next conversion. Each case warms the kept matrix on the
// child, changes something, and compares with the matrix worked out afresh.
TEST_F(Transforms, WorldToLocalFollowsEveryChangeOfTheChainAbove) {
  struct Case {
    const char* name;
    std::function<void(Transform& grand, Transform& parent, Transform& child, Transform& other)> change;
  };
  const std::vector<Case> cases = {
      {"child moved", [](Transform&, Transform&, Transform& c, Transform&) { c.setLocalPosition({4, -1, 2}); }},
      {"child turned", [](Transform&, Transform&, Transform& c, Transform&) { c.setRotation(Quaternion::euler(0, 75, 10)); }},
      {"child scaled", [](Transform&, Transform&, Transform& c, Transform&) { c.setLocalScale({2, 0.5f, 3}); }},
      {"parent moved", [](Transform&, Transform& p, Transform&, Transform&) { p.setPosition({-3, 2, 7}); }},
      {"grandparent turned", [](Transform& g, Transform&, Transform&, Transform&) { g.rotate({0, 1, 0}, 40, Space::World); }},
      {"grandparent scaled", [](Transform& g, Transform&, Transform&, Transform&) { g.setLocalScale({1.5f, 1.5f, 1.5f}); }},
      {"moved to another parent", [](Transform&, Transform&, Transform& c, Transform& o) { c.setParent(&o, true); }},
      {"moved keeping local values", [](Transform&, Transform&, Transform& c, Transform& o) { c.setParent(&o, false); }},
      {"taken out to the root", [](Transform&, Transform&, Transform& c, Transform&) { c.setParent(nullptr, true); }},
      {"translated along itself", [](Transform&, Transform&, Transform& c, Transform&) { c.translate({0, 0, 3}); }},
      {"turned about a point", [](Transform&, Transform&, Transform& c, Transform&) { c.rotateAround({1, 0, 1}, {0, 1, 0}, 90); }},
  };
  for (const Case& k : cases) {
    GameObject* g = GameObject::create("Grand");
    GameObject* p = GameObject::create("Parent", g->transform());
    GameObject* c = GameObject::create("Child", p->transform());
    GameObject* o = GameObject::create("Other");
    g->transform()->setPosition({1, 2, 3});
    g->transform()->setRotation(Quaternion::euler(0, 30, 0));
    p->transform()->setLocalPosition({0, 1, 5});
    p->transform()->setLocalScale({2, 2, 2});
    c->transform()->setLocalPosition({1, 0, 0});
    o->transform()->setPosition({10, 0, -4});
    o->transform()->setRotation(Quaternion::euler(0, -60, 0));
    const Vector3 probe(3, -2, 8);
    (void)c->transform()->inverseTransformPoint(probe);
    (void)c->transform()->inverseTransformVector(probe);

    k.change(*g->transform(), *p->transform(), *c->transform(), *o->transform());

    Transform* t = c->transform();
    const Matrix4x4 fresh = t->localToWorldMatrix().inverse();
    expectNear(t->inverseTransformPoint(probe), fresh.multiplyPoint3x4(probe), std::string(k.name) + ": point");
    expectNear(t->inverseTransformVector(probe), fresh.multiplyVector(probe), std::string(k.name) + ": vector");
    // And back: what the child calls local is where it puts the point in the world.
    expectNear(t->transformPoint(t->inverseTransformPoint(probe)), probe, std::string(k.name) + ": round trip");
    for (GameObject* go : {c, g, o}) destroyImmediate(go);
  }
}

// A child placed in the world under a moved parent lands where it was asked to be: setPosition
// goes through the parent's kept world-to-local matrix.
TEST_F(Transforms, PlacingUnderAParentThatMovedLandsOnTheWorldPoint) {
  GameObject* parent = GameObject::create("Pool");
  GameObject* shot = GameObject::create("Shot", parent->transform());
  for (int i = 0; i < 5; ++i) {
    parent->transform()->setPosition({static_cast<float>(i) * 3.0f, 0, static_cast<float>(-i)});
    parent->transform()->setRotation(Quaternion::euler(0, static_cast<float>(i) * 25.0f, 0));
    const Vector3 target(static_cast<float>(i), 1, 2.0f * static_cast<float>(i));
    shot->transform()->setPosition(target);
    expectNear(shot->transform()->position(), target, "placement " + std::to_string(i));
  }
}

// Cached world matrices and the versions caches key on follow every move above them, however
// many moves come between two reads and whichever link of the chain already waits to be worked
// out again. Each case reads the grandchild (all matrices clean), makes its moves without reading,
// and compares the grandchild with the chain worked out by hand.
TEST_F(Transforms, ADescendantFollowsMovesMadeWhileItsAncestorsWaitToBeWorkedOut) {
  struct Case {
    const char* name;
    std::function<void(GameObject& grand, GameObject& parent)> moves;
  };
  const std::vector<Case> cases = {
      {"parent moved twice", [](GameObject&, GameObject& p) {
         p.transform()->setLocalPosition({1, 2, 3});
         p.transform()->setLocalPosition({-4, 0, 6});
       }},
      {"parent turned then moved", [](GameObject&, GameObject& p) {
         p.transform()->setLocalRotation(Quaternion::euler(0, 50, 0));
         p.transform()->setLocalPosition({2, 0, -1});
       }},
      {"grandparent moved, then parent scaled", [](GameObject& g, GameObject& p) {
         g.transform()->setLocalPosition({5, 0, 5});
         p.transform()->setLocalScale({2, 2, 2});
         g.transform()->setLocalRotation(Quaternion::euler(0, -30, 0));
       }},
      {"parent's transform replaced, then moved", [](GameObject&, GameObject& p) {
         RectTransform* rt = RectTransform::require(&p);
         rt->setLocalPosition({7, 1, 0});
       }},
  };
  for (const Case& k : cases) {
    GameObject* g = GameObject::create("Grand");
    GameObject* p = GameObject::create("Parent", g->transform());
    GameObject* c = GameObject::create("Child", p->transform());
    c->transform()->setLocalPosition({0, 0, 1});
    const Vector3 before = c->transform()->position();
    const unsigned version = c->transform()->version();

    k.moves(*g, *p);

    const Matrix4x4 byHand =
        Matrix4x4::TRS(g->transform()->localPosition(), g->transform()->localRotation(), g->transform()->localScale()) *
        Matrix4x4::TRS(p->transform()->localPosition(), p->transform()->localRotation(), p->transform()->localScale());
    EXPECT_NE(c->transform()->version(), version) << k.name;
    expectNear(c->transform()->position(), byHand.multiplyPoint3x4({0, 0, 1}), k.name);
    EXPECT_NE(c->transform()->position().x, before.x) << k.name;
    destroyImmediate(g);
  }
}

}  // namespace
}  // namespace hm

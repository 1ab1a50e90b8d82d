/*
 * Checks how objects are cloned, referred to, searched and re-parented. Linker carries references
 * to an object inside the copied tree, to one outside it, to a component and to a list of
 * transforms, next to plain data, so a clone can be compared with its source field by field. Its
 * awake counter is itself a copied field: a clone starts from the source's count and adds its own
 * awake to it.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace hm {
namespace {

class Linker : public Behaviour {
  HM_COMPONENT(Linker)
 public:
  Ref<GameObject> inside;
  Ref<GameObject> outside;
  Ref<Linker> peer;
  std::vector<Ref<Transform>> list;
  int value = 0;
  int awakes = 0;
  void awake() override { ++awakes; }
};

using Instantiate = test::EngineFixture;

TEST_F(Instantiate, RefReadsEmptyAfterDestroy) {
  auto* go = GameObject::create("A");
  Ref<GameObject> r(go);
  // Destroying the object empties references to its components as well as those to the object
  // itself.
  Ref<Transform> t(go->transform());
  EXPECT_TRUE(r);
  destroyImmediate(go);
  EXPECT_FALSE(r);
  EXPECT_FALSE(t);
  EXPECT_TRUE(r.wasDestroyed());
  EXPECT_EQ(r.get(), nullptr);
}

TEST_F(Instantiate, InternalRefsPointToCopyOutsideRefsStay) {
  auto* outside = GameObject::create("Outside");
  auto* root = GameObject::create("Root");
  auto* child = GameObject::create("Child", root->transform());
  auto* l = root->addComponent<Linker>();
  auto* childLinker = child->addComponent<Linker>();
  l->inside = child;
  l->outside = outside;
  l->peer = childLinker;
  // The list mixes an inside and an outside target, so the choice between the copy and the
  // original has to be made for each element, not for the field as a whole.
  l->list = {child->transform(), outside->transform()};
  l->value = 7;
  root->transform()->setPosition({1, 2, 3});

  GameObject* copy = instantiate(root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Root(Clone)");
  auto* cl = copy->getComponent<Linker>();
  ASSERT_NE(cl, nullptr);
  EXPECT_EQ(cl->value, 7);
  EXPECT_EQ(cl->awakes, l->awakes + 1);  // fields copied in their current state, then awake ran
  GameObject* copiedChild = copy->transform()->getChild(0)->gameObject();
  EXPECT_EQ(cl->inside.get(), copiedChild);
  EXPECT_EQ(cl->outside.get(), outside);
  EXPECT_EQ(cl->peer.get(), copiedChild->getComponent<Linker>());
  EXPECT_EQ(cl->list[0].get(), copiedChild->transform());
  EXPECT_EQ(cl->list[1].get(), outside->transform());
  EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
  // The original is untouched.
  EXPECT_EQ(l->inside.get(), child);
}

TEST_F(Instantiate, InactiveCopyWakesOnActivation) {
  auto* root = GameObject::create("Root");
  root->addComponent<Linker>();
  root->setActive(false);
  GameObject* copy = instantiate(root);
  auto* cl = copy->getComponent<Linker>();
  EXPECT_EQ(cl->awakes, 1);  // copied from the original, which woke before it was switched off
  // The copy took over the inactive state too, so its own awake was held back until this call,
  // which lifts the copied 1 to 2.
  copy->setActive(true);
  EXPECT_EQ(cl->awakes, 2);
}

TEST_F(Instantiate, UnderParentKeepsLocalValues) {
  auto* parent = GameObject::create("P");
  parent->transform()->setPosition({10, 0, 0});
  auto* src = GameObject::create("S");
  src->transform()->setLocalPosition({1, 0, 0});
  GameObject* copy = instantiate(src, parent->transform());
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 0, 0));
  EXPECT_EQ(copy->transform()->position(), Vector3(11, 0, 0));
  // This overload takes a world position: under a parent at x = 10 the object still lands on (0,
  // 0, 5), whereas the one above keeps local (1, 0, 0) and so ends up at x = 11.
  GameObject* placed = instantiate(src, Vector3(0, 0, 5), Quaternion::identity(), parent->transform());
  EXPECT_EQ(placed->transform()->position(), Vector3(0, 0, 5));
}

TEST_F(Instantiate, TemplatesStayInactiveAndCopiesGoLive) {
  int builds = 0;
  Resources::registerTemplate("Test/Thing", [&builds] {
    ++builds;
    auto* g = GameObject::create("Thing");
    g->addComponent<Linker>()->value = 3;
    return g;
  });
  GameObject* tpl = Resources::load<GameObject>("Test/Thing");
  ASSERT_NE(tpl, nullptr);
  EXPECT_FALSE(tpl->activeInHierarchy());
  // The template's component has never woken, unlike the source in the inactive copy test, so a
  // clone starts from 0 and reads 1 after its own awake.
  EXPECT_EQ(tpl->getComponent<Linker>()->awakes, 0);
  EXPECT_EQ(Resources::load<GameObject>("Test/Thing"), tpl);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(Resources::load<TextAsset>("Test/Thing"), nullptr);  // wrong type reads as missing
  GameObject* a = instantiate(tpl);
  EXPECT_TRUE(a->activeInHierarchy());
  EXPECT_EQ(a->getComponent<Linker>()->awakes, 1);
  EXPECT_EQ(GameObject::find("Thing(Clone)"), a);
  // The template is not found by name although Resources still hands it out, so scene searches
  // meet only the clones.
  EXPECT_EQ(GameObject::find("Thing"), nullptr);
}

TEST_F(Instantiate, ComponentQueriesFollowOrderAndActivity) {
  auto* root = GameObject::create("Root");
  auto* a = GameObject::create("A", root->transform());
  auto* b = GameObject::create("B", a->transform());
  auto* c = GameObject::create("C", root->transform());
  auto* lb = b->addComponent<Linker>();
  auto* lc = c->addComponent<Linker>();
  EXPECT_EQ(root->getComponentInChildren<Linker>(), lb);
  // B is a grandchild yet comes before C, a direct child: the search finishes one branch before it
  // goes on to the next sibling.
  EXPECT_EQ(root->getComponentsInChildren<Linker>(), (std::vector<Linker*>{lb, lc}));
  a->setActive(false);
  // Switching off A hides B beneath it as well, so the search moves on to C; passing true brings
  // the inactive one back into the result.
  EXPECT_EQ(root->getComponentInChildren<Linker>(), lc);
  EXPECT_EQ(root->getComponentsInChildren<Linker>(true).size(), 2u);
  EXPECT_EQ(b->getComponentInParent<Transform>(), b->transform());
  EXPECT_EQ(root->transform()->find("A/B"), b->transform());
  EXPECT_EQ(root->transform()->find("A/X"), nullptr);
  EXPECT_EQ(findObjectsOfType<Linker>().size(), 1u);
  EXPECT_EQ(findObjectsOfType<Linker>(true).size(), 2u);
}

TEST_F(Instantiate, SetParentKeepsWorldOrLocal) {
  auto* p = GameObject::create("P");
  p->transform()->setPosition({5, 0, 0});
  p->transform()->setRotation(Quaternion::euler(0, 90, 0));
  auto* c = GameObject::create("C");
  c->transform()->setPosition({1, 2, 3});
  // With true the world position is kept, so the local values have to be worked out again for the
  // parent's offset and turn.
  c->transform()->setParent(p->transform(), true);
  EXPECT_EQ(c->transform()->position(), Vector3(1, 2, 3));
  c->transform()->setParent(nullptr, true);
  // At the root local and world are both (1, 2, 3). With false those numbers are carried over as
  // local values, so the parent's turn and offset now move the object in the world.
  c->transform()->setParent(p->transform(), false);
  EXPECT_EQ(c->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(c->transform()->position(), Vector3(5, 0, 0) + Quaternion::euler(0, 90, 0) * Vector3(1, 2, 3));
  EXPECT_EQ(p->transform()->inverseTransformPoint(c->transform()->position()), Vector3(1, 2, 3));
}

TEST_F(Instantiate, SiblingOrder) {
  auto* p = GameObject::create("P");
  auto* a = GameObject::create("A", p->transform());
  auto* b = GameObject::create("B", p->transform());
  auto* c = GameObject::create("C", p->transform());
  // A, B, C becomes C, A, B here, which puts A at 1; sending A to the end then gives C, B, A, with
  // B at 1.
  c->transform()->setAsFirstSibling();
  EXPECT_EQ(p->transform()->getChild(0), c->transform());
  EXPECT_EQ(a->transform()->getSiblingIndex(), 1);
  a->transform()->setAsLastSibling();
  EXPECT_EQ(p->transform()->getChild(2), a->transform());
  EXPECT_EQ(b->transform()->getSiblingIndex(), 1);
}

}  // namespace
}  // namespace hm

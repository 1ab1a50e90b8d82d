#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace hm {
namespace {

// An interface reached from the component base only across the class graph, and a component that
// carries it behind a second base, so the interface sits at an offset from the component part.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};
struct Padding {
  virtual ~Padding() = default;
  double filler[3] = {1, 2, 3};
};

class Plain : public Behaviour {
  HM_COMPONENT(Plain)
};
class Derived : public Plain {
  HM_COMPONENT(Derived)
};
class WithInterface : public Behaviour, public Padding, public Tagged {
  HM_COMPONENT(WithInterface)
};

// Many distinct types, so the remembered answers outgrow their first table.
template <int N>
class Numbered : public Behaviour {
  HM_COMPONENT(Numbered)
};

template <class T>
void expectSameAsDynamicCast(const std::vector<std::unique_ptr<Component>>& all) {
  // Twice: the first answer is learned, the second comes from what was remembered; each one is
  // asked twice running too (a run of one type) and the list is walked back (types alternating).
  for (int round = 0; round < 2; ++round)
    for (const auto& c : all)
      for (int again = 0; again < 2; ++again)
        EXPECT_EQ(componentCast<T>(c.get()), dynamic_cast<T*>(c.get())) << c->typeName();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    EXPECT_EQ(componentCast<T>(it->get()), dynamic_cast<T*>(it->get())) << (*it)->typeName();
}

template <int... N>
void addNumbered(std::vector<std::unique_ptr<Component>>& all, std::integer_sequence<int, N...>) {
  (all.push_back(std::make_unique<Numbered<N>>()), ...);
}

TEST(ComponentCast, AnswersAsDynamicCastForBasesInterfacesAndUnrelatedTypes) {
  std::vector<std::unique_ptr<Component>> all;
  all.push_back(std::make_unique<Transform>());
  all.push_back(std::make_unique<Plain>());
  all.push_back(std::make_unique<Derived>());
  all.push_back(std::make_unique<WithInterface>());
  all.push_back(std::make_unique<RectTransform>());
  addNumbered(all, std::make_integer_sequence<int, 40>{});
  // Copies (as instantiate makes them) are what their originals are.
  for (size_t i = 0, n = all.size(); i < n; ++i) all.push_back(all[i]->clone());

  expectSameAsDynamicCast<Behaviour>(all);
  expectSameAsDynamicCast<RectTransform>(all);
  expectSameAsDynamicCast<Plain>(all);
  expectSameAsDynamicCast<Derived>(all);
  expectSameAsDynamicCast<Transform>(all);
  expectSameAsDynamicCast<Tagged>(all);
  expectSameAsDynamicCast<Numbered<17>>(all);
  EXPECT_EQ(componentCast<Component>(all[1].get()), all[1].get());
  EXPECT_EQ(componentCast<Behaviour>(nullptr), nullptr);

  // The interface found across the graph is the live part of the object, not a shifted pointer.
  Tagged* tagged = componentCast<Tagged>(all[3].get());
  ASSERT_NE(tagged, nullptr);
  EXPECT_EQ(tagged->tag, 7);
}

}  // namespace
}  // namespace hm

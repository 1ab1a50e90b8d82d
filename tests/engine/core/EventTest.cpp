/*
 * Exercises Event<int> and Callback<int>: the order of calls, removal by equality, and changes
 * made to the list while invoke is walking it. Listener records the values it is handed and can
 * take itself off the event its ev pointer names, so that pointer has to be set before
 * onValueAndLeave is called.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace hm {
namespace {

struct Listener {
  std::vector<int> got;
  Event<int>* ev = nullptr;
  void onValue(int v) { got.push_back(v); }
  void onValueAndLeave(int v) {
    got.push_back(v);
    ev->remove(this, &Listener::onValueAndLeave);
  }
};

TEST(Event, RunsInOrderAdded) {
  Event<int> ev;
  std::vector<std::string> order;
  ev.add([&](int) { order.push_back("a"); });
  ev.add([&](int) { order.push_back("b"); });
  ev.invoke(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST(Event, RemoveWithFreshlyMadeEqualCallback) {
  Event<int> ev;
  Listener l;
  ev += Callback<int>(&l, &Listener::onValue);
  ev.invoke(1);
  ev -= Callback<int>(&l, &Listener::onValue);
  ev.invoke(2);
  EXPECT_EQ(l.got, std::vector<int>{1});
  EXPECT_TRUE(ev.empty());
}

TEST(Event, DifferentObjectsOrMethodsAreNotEqual) {
  Listener a, b;
  EXPECT_EQ(Callback<int>(&a, &Listener::onValue), Callback<int>(&a, &Listener::onValue));
  EXPECT_FALSE(Callback<int>(&a, &Listener::onValue) == Callback<int>(&b, &Listener::onValue));
  EXPECT_FALSE(Callback<int>(&a, &Listener::onValue) == Callback<int>(&a, &Listener::onValueAndLeave));
  Callback<int> lambda([](int) {});
  // A callback made from a lambda does not even equal itself, so it cannot be taken off by value;
  // the id that add returns serves for that, as in the next test.
  EXPECT_FALSE(lambda == lambda);
}

TEST(Event, RemovalDuringDispatchSkipsAndAddWaits) {
  Event<int> ev;
  Listener self;
  self.ev = &ev;
  std::vector<int> later;
  int laterId = 0;
  ev.add(&self, &Listener::onValueAndLeave);
  ev.add([&](int v) {
    later.push_back(v);
    ev.add([&](int w) { later.push_back(100 + w); });
    ev.removeById(laterId);
  });
  laterId = ev.add([&](int v) { later.push_back(-v); });
  // self records 1 and leaves; the second callback records 1, adds a new one and removes the third
  // before its turn, so -1 never appears.
  ev.invoke(1);
  EXPECT_EQ(self.got, std::vector<int>{1});
  EXPECT_EQ(later, std::vector<int>{1});  // the removed one was skipped, the added one waits
  later.clear();
  // The second callback records 2 and adds another that waits, then the one added in the first
  // pass gives 100 + 2. Its repeated removeById names an id that is already gone, which changes
  // nothing.
  ev.invoke(2);
  EXPECT_EQ(self.got, std::vector<int>{1});
  EXPECT_EQ(later, (std::vector<int>{2, 102}));
}

}  // namespace
}  // namespace hm

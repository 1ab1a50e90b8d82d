/*
 * Checks the multicast list TrackedEvent with Watcher components, game objects and plain functions
 * as subscribers. The tests add callbacks, then destroy, remove or copy between or during
 * invocations, and look at return values, a shared call log or a counter. What matters is who is
 * still called afterwards, and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/combat/TrackedEvent.h"
#include "tests/game/combat/HealthTestSupport.h"

namespace hm::game::test {
namespace {

// The multicast lists the kill notifications and the health callbacks are made of.
class TrackedEventTest : public hm::test::EngineFixture {
protected:
    Watcher* watcher(const std::string& tag) {
        auto* w = GameObject::create(tag)->addComponent<Watcher>();
        w->log = &calls;
        w->tag = tag;
        return w;
    }
    std::vector<std::string> calls;
};

TEST_F(TrackedEventTest, ASubscriberThatIsGoneIsSkippedDroppedAndNotCounted) {
    TrackedEvent<float> hits;
    Watcher* gone = watcher("gone");
    Watcher* kept = watcher("kept");
    hits.add(gone, &Watcher::hit);
    hits.add(kept, &Watcher::hit);
    EXPECT_EQ(hits.count(), 2u);
    destroyImmediate(gone->gameObject());
    EXPECT_EQ(hits.count(), 1u);
    hits.invoke(1.0f);
    // std::to_string prints a float with six decimals, hence 1.000000 for 1.0f.
    EXPECT_EQ(calls, (std::vector<std::string>{"kept:hit 1.000000"}));
}

TEST_F(TrackedEventTest, EqualCallbacksAreRemovedByAFreshCopyAndByTarget) {
    TrackedEvent<GameObject*> deaths;
    Watcher* a = watcher("a");
    Watcher* b = watcher("b");
    deaths.add(a, &Watcher::died);
    deaths.add(b, &Watcher::died);
    deaths.add(b, &Watcher::attacked);
    EXPECT_TRUE(deaths.remove(TrackedCallback<GameObject*>(a, &Watcher::died)));
    EXPECT_FALSE(deaths.remove(TrackedCallback<GameObject*>(a, &Watcher::died)));
    // b holds two different callbacks here, and both have to go for the list to end up empty.
    deaths.removeTarget(b);
    EXPECT_TRUE(deaths.empty());
}

TEST_F(TrackedEventTest, HandlersAddedWhileRunningWaitAndRemovedOnesAreSkipped) {
    TrackedEvent<> event;
    Watcher* late = watcher("late");
    Watcher* skipped = watcher("skipped");
    event.add([&] {
        calls.push_back("first");
        event.add(late, &Watcher::disabled);
        event.remove(TrackedCallback<>(skipped, &Watcher::disabled));
    });
    event.add(skipped, &Watcher::disabled);
    event.invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // The first handler runs again and adds late a second time, but that entry has to wait for a
    // third run, so late is logged once.
    event.invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late:disable"}));
}

TEST_F(TrackedEventTest, APlainFunctionBoundToAnOwnerGoesWithIt) {
    TrackedEvent<> event;
    GameObject* owner = GameObject::create("Owner");
    int runs = 0;
    event.add(TrackedCallback<>::boundTo(owner, [&] { ++runs; }));
    event.add([&] { runs += 10; });
    event.invoke();
    destroyImmediate(owner);
    event.invoke();
    // The first run adds 1 + 10, the second only the unbound 10, which makes 21.
    EXPECT_EQ(runs, 21);
}

TEST_F(TrackedEventTest, ACopyStartsWithoutSubscriptions) {
    TrackedEvent<> event;
    int runs = 0;
    event.add([&] { ++runs; });
    TrackedEvent<> copy(event);
    copy.invoke();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(copy.empty());
}

} // namespace
} // namespace hm::game::test

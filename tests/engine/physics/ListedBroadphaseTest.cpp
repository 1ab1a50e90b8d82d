/*
 * Runs a small world of boxes through the listed broadphase and checks its pairs and queries
 * against plain box arithmetic. World keeps its own copy of each box it hands over, so a test can
 * work out which entries should meet and compare that with what the pair cache holds. The tests
 * run calculateOverlappingPairs after their moves and before they read the pairs, as that pass
 * settles them. Entries are named by their index in World, which stays valid when others are
 * removed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/ListedBroadphase.h"
#include "engine/physics/OwnPairsCache.h"

namespace hm::test {
namespace {

// Entries as the world makes them: each proxy's client is a collision object. Objects whose user
// index is 0 or 1 are listed under that group; -1 goes to the trees.
struct World {
  // The broadphase holds the cache's address, so the cache is declared first and outlives it.
  OwnPairsCache cache;
  ListedBroadphase broadphase{&cache};
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<btBroadphaseProxy*> proxies;
  std::vector<std::pair<btVector3, btVector3>> boxes;

  World() {
    broadphase.setRules([](const btCollisionObject* o) { return o->getUserIndex(); },
                        [](int a, int b) { return !(a == 1 && b == 1); });  // group 1 never meets itself
  }
  ~World() {
    // Proxies go while the broadphase, the cache and the objects still exist, because members are
    // destroyed only after this body ends.
    for (size_t i = 0; i < proxies.size(); ++i) remove(static_cast<int>(i));
  }
  void remove(int i) {
    // The slot is taken by reference and emptied rather than erased, so later indices keep their
    // meaning and the destructor skips an entry that is already gone.
    btBroadphaseProxy*& p = proxies[static_cast<size_t>(i)];
    if (p) broadphase.destroyProxy(p, nullptr);
    p = nullptr;
  }
  int add(int group, btVector3 lo, btVector3 hi) {
    objects.push_back(std::make_unique<btCollisionObject>());
    // The group is set before the proxy is made, so the rule finds it whenever the broadphase
    // asks. The object lives on the heap, so its address survives growth of the vector.
    objects.back()->setUserIndex(group);
    proxies.push_back(broadphase.createProxy(lo, hi, SPHERE_SHAPE_PROXYTYPE, objects.back().get(),
                                             btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter, nullptr));
    boxes.emplace_back(lo, hi);
    return static_cast<int>(proxies.size()) - 1;
  }
  void move(int i, btVector3 lo, btVector3 hi) {
    broadphase.setAabb(proxies[static_cast<size_t>(i)], lo, hi, nullptr);
    boxes[static_cast<size_t>(i)] = {lo, hi};
  }
  bool listed(int i) const { return ListedBroadphase::isListed(proxies[static_cast<size_t>(i)]); }
  int group(int i) const { return objects[static_cast<size_t>(i)]->getUserIndex(); }
  bool paired(int i, int j) {
    return cache.findPair(proxies[static_cast<size_t>(i)], proxies[static_cast<size_t>(j)]) != nullptr;
  }
  bool overlap(int i, int j) const {
    const auto& [a0, a1] = boxes[static_cast<size_t>(i)];
    const auto& [b0, b1] = boxes[static_cast<size_t>(j)];
    // Boxes that merely touch count as overlapping here.
    return TestAabbAgainstAabb2(a0, a1, b0, b1);
  }
  // As the broadphase keeps them: a tree's leaf may be larger than the entry's box.
  bool storedOverlap(int i, int j) const {
    // Listed entries are read this way too, so they need a leaf with a volume just as tree entries
    // do.
    auto stored = [this](int k) { return static_cast<const btDbvtProxy*>(proxies[static_cast<size_t>(k)])->leaf->volume; };
    return Intersect(stored(i), stored(j));
  }
};

std::pair<btVector3, btVector3> randomBox(std::mt19937& rng) {
  std::uniform_real_distribution<float> at(-10.0f, 10.0f), size(0.2f, 3.0f);
  const btVector3 lo(at(rng), at(rng), at(rng));
  return {lo, lo + btVector3(size(rng), size(rng), size(rng))};
}

// Random boxes, a third of them listed in two groups, moved about: after every pass each two
// entries whose boxes overlap are paired (unless both are listed in the group that never meets
// itself), and a listed entry keeps no pair whose boxes parted.
TEST(ListedBroadphase, ListedEntriesPairAsTheTreesDoAndDropPartedPairs) {
  World w;
  std::mt19937 rng(5u);
  for (int i = 0; i < 60; ++i) {
    const auto [lo, hi] = randomBox(rng);
    // Indices divisible by 3 are listed, 20 of the 60: 0, 6, 12 and so on in group 0, and 3, 9, 15
    // and so on in group 1.
    w.add(i % 3 == 0 ? (i % 2) : -1, lo, hi);
  }
  std::uniform_int_distribution<int> pick(0, 59);
  for (int round = 0; round < 40; ++round) {
    for (int k = 0; k < 15; ++k) {
      const auto [lo, hi] = randomBox(rng);
      w.move(pick(rng), lo, hi);
    }
    w.broadphase.calculateOverlappingPairs(nullptr);
    for (int i = 0; i < 60; ++i)
      for (int j = i + 1; j < 60; ++j) {
        const bool apart = w.listed(i) && w.listed(j) && w.group(i) == 1 && w.group(j) == 1;
        if (apart) {
          ASSERT_FALSE(w.paired(i, j)) << "round " << round << ": " << i << "-" << j;
        } else if (w.overlap(i, j)) {
          ASSERT_TRUE(w.paired(i, j)) << "round " << round << ": " << i << "-" << j;
        } else if ((w.listed(i) || w.listed(j)) && !w.storedOverlap(i, j)) {
          // Here the boxes have parted and so have the stored volumes. A pair whose stored volumes
          // still overlap may stay or go, and two tree entries are not held to dropping theirs at
          // all.
          ASSERT_FALSE(w.paired(i, j)) << "round " << round << ": " << i << "-" << j << " parted";
        }
      }
  }
  EXPECT_EQ(w.broadphase.listedCount(), 20u);
}

TEST(ListedBroadphase, QueriesSeeListedEntries) {
  World w;
  const int tree = w.add(-1, {0, 0, 0}, {1, 1, 1});
  const int shot = w.add(0, {5, 0, 0}, {5.2f, 0.2f, 0.2f});
  struct Boxes : btBroadphaseAabbCallback {
    std::set<btBroadphaseProxy*> seen;
    bool process(const btBroadphaseProxy* p) override {
      seen.insert(const_cast<btBroadphaseProxy*>(p));
      return true;
    }
  };
  Boxes around;
  w.broadphase.aabbTest({-1, -1, -1}, {6, 1, 1}, around);
  EXPECT_EQ(around.seen, (std::set<btBroadphaseProxy*>{w.proxies[0], w.proxies[1]}));

  struct Ray : btBroadphaseRayCallback {
    std::set<btBroadphaseProxy*> seen;
    Ray(btVector3 from, btVector3 to) {
      const btVector3 dir = (to - from).normalized();
      for (int k = 0; k < 3; ++k) {
        m_rayDirectionInverse[k] = dir[k] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[k];
        m_signs[k] = m_rayDirectionInverse[k] < 0;
      }
      // The direction has unit length, so this is the length of the cast: 10 for the first case, 6
      // for the second.
      m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* p) override {
      seen.insert(const_cast<btBroadphaseProxy*>(p));
      return true;
    }
  };
  struct Case {
    const char* name;
    btVector3 from, to, grow;
    std::set<int> expected;
  };
  // The shot starts at x = 5, 7 units from the start of the first two rays, so a length of 6
  // misses it. It ends at y = 0.2, so a ray at 0.5 passes over it, while growing by 0.4 reaches
  // down to 0.1 and hits.
  for (const Case& c : {Case{"along x through both", {-2, 0.1f, 0.1f}, {8, 0.1f, 0.1f}, {0, 0, 0}, {tree, shot}},
                        Case{"stops short of the shot", {-2, 0.1f, 0.1f}, {4, 0.1f, 0.1f}, {0, 0, 0}, {tree}},
                        Case{"passes above the shot", {4, 0.5f, 0.1f}, {6, 0.5f, 0.1f}, {0, 0, 0}, {}},
                        Case{"a thick cast above it", {4, 0.5f, 0.1f}, {6, 0.5f, 0.1f}, {0.4f, 0.4f, 0.4f}, {shot}}}) {
    Ray ray(c.from, c.to);
    w.broadphase.rayTest(c.from, c.to, ray, -c.grow, c.grow);
    std::set<btBroadphaseProxy*> expected;
    for (int i : c.expected) expected.insert(w.proxies[static_cast<size_t>(i)]);
    EXPECT_EQ(ray.seen, expected) << c.name;
  }
}

TEST(ListedBroadphase, ALeavingListedEntryTakesItsPairsAlong) {
  World w;
  const int wall = w.add(-1, {0, 0, 0}, {2, 2, 2});
  const int shot = w.add(0, {1, 1, 1}, {1.2f, 1.2f, 1.2f});
  const int other = w.add(0, {1.1f, 1.1f, 1.1f}, {1.3f, 1.3f, 1.3f});
  w.broadphase.calculateOverlappingPairs(nullptr);
  ASSERT_TRUE(w.paired(wall, shot));
  ASSERT_TRUE(w.paired(shot, other));
  ASSERT_EQ(w.cache.getNumOverlappingPairs(), 3);
  w.remove(shot);
  // Two of the three pairs go with the shot at once, with no new pass in between.
  EXPECT_EQ(w.cache.getNumOverlappingPairs(), 1);
  EXPECT_TRUE(w.paired(wall, other));
  EXPECT_EQ(w.cache.partnerCount(w.proxies[static_cast<size_t>(wall)]), 1u);
  EXPECT_EQ(w.broadphase.listedCount(), 1u);
  // The one left still moves and pairs.
  w.move(other, {5, 5, 5}, {5.2f, 5.2f, 5.2f});
  w.broadphase.calculateOverlappingPairs(nullptr);
  EXPECT_EQ(w.cache.getNumOverlappingPairs(), 0);
}

}  // namespace
}  // namespace hm::test

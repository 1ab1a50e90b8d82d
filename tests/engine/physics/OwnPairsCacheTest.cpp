#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/physics/OwnPairsCache.h"

namespace hm::test {
namespace {

// Broadphase entries of collision objects, as the world's are; every seventh has no object (it
// keeps no partner list and leaves by the full scan).
struct Proxies {
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<std::unique_ptr<btBroadphaseProxy>> proxies;
  explicit Proxies(int n) {
    for (int i = 0; i < n; ++i) {
      objects.push_back(std::make_unique<btCollisionObject>());
      auto p = std::make_unique<btBroadphaseProxy>(btVector3(0, 0, 0), btVector3(1, 1, 1),
                                                   i % 7 == 3 ? nullptr : objects.back().get(),
                                                   btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
      p->m_uniqueId = i + 1;
      proxies.push_back(std::move(p));
    }
  }
  btBroadphaseProxy* operator[](int i) const { return proxies[static_cast<size_t>(i)].get(); }
};

std::vector<std::pair<int, int>> layout(btOverlappingPairCache& cache) {
  std::vector<std::pair<int, int>> out;
  const btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) out.emplace_back(pairs[i].m_pProxy0->m_uniqueId, pairs[i].m_pProxy1->m_uniqueId);
  return out;
}

// The same adds and removals on Bullet's cache and on ours leave the pair array in the same order
// at every point, and each proxy's partner count matches the pairs it is in.
TEST(OwnPairsCache, RemovingAnObjectLeavesThePairsInBulletsOrder) {
  constexpr int kProxies = 60;
  Proxies set(kProxies);
  btHashedOverlappingPairCache reference;
  OwnPairsCache own;
  std::mt19937 rng(11u);
  std::uniform_int_distribution<int> pick(0, kProxies - 1);
  std::vector<bool> gone(kProxies, false);
  auto partnersMatch = [&] {
    std::map<int, size_t> counted;
    for (const auto& [a, b] : layout(own)) {
      ++counted[a];
      ++counted[b];
    }
    for (int i = 0; i < kProxies; ++i)
      if (set[i]->m_clientObject && own.partnerCount(set[i]) != counted[i + 1]) return false;
    return true;
  };
  for (int round = 0; round < 60; ++round) {
    for (int k = 0; k < 40; ++k) {  // new pairs, some of them there already
      const int a = pick(rng), b = pick(rng);
      if (a == b || gone[static_cast<size_t>(a)] || gone[static_cast<size_t>(b)]) continue;
      reference.addOverlappingPair(set[a], set[b]);
      own.addOverlappingPair(set[a], set[b]);
    }
    for (int k = 0; k < 5; ++k) {  // pairs that stopped overlapping, some of them never there
      const int a = pick(rng), b = pick(rng);
      if (a == b) continue;
      reference.removeOverlappingPair(set[a], set[b], nullptr);
      own.removeOverlappingPair(set[a], set[b], nullptr);
    }
    ASSERT_EQ(layout(reference), layout(own));
    ASSERT_TRUE(partnersMatch());
    // An object leaves the broadphase as the collision world takes it out: algorithms freed,
    // then its pairs dropped.
    const int leaving = pick(rng);
    reference.cleanProxyFromPairs(set[leaving], nullptr);
    own.cleanProxyFromPairs(set[leaving], nullptr);
    reference.removeOverlappingPairsContainingProxy(set[leaving], nullptr);
    own.removeOverlappingPairsContainingProxy(set[leaving], nullptr);
    ASSERT_EQ(layout(reference), layout(own)) << "after removing " << leaving;
    ASSERT_TRUE(partnersMatch());
    EXPECT_EQ(own.partnerCount(set[leaving]), 0u);
    gone[static_cast<size_t>(leaving)] = round % 3 != 0;  // some come straight back, like pooled objects
  }
  EXPECT_GT(layout(own).size(), 20u);  // the removals ran among many pairs
}

}  // namespace
}  // namespace hm::test

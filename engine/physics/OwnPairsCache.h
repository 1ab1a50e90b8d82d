#pragma once
// Engine-internal: the broadphase's pair cache. Only physics sources include this.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <vector>

namespace hm {

// Bullet's hashed pair cache, except that an object leaving the broadphase visits only its own
// pairs. Bullet scans every pair of the world twice per removal (once to free the pairs'
// algorithms, once to drop the pairs); with a hundred pooled shots put away and fired again each
// frame among thousands of pairs, those scans were a large part of a fight's frame.
//
// Each proxy gets the list of the proxies it is paired with, kept up to date from the cache's own
// add and remove notifications (its "ghost" listener, so nothing else may take that place). The
// proxies' clients are collision objects; the list's place is kept in the object's second user
// index (left to this cache), and goes back to a free list when the proxy leaves; a proxy without
// a collision object keeps no list and leaves by Bullet's full scan. Pairs are freed and dropped in exactly the order of
// the full scan (ascending place in the pair array, a pair moved into a freed place visited next),
// so the pair array, and with it the dispatch and contact order, is the same as with Bullet's.
class OwnPairsCache : public btHashedOverlappingPairCache {
 public:
  OwnPairsCache();
  ~OwnPairsCache() override;

  void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

  // The proxies paired with this one (empty when it has none).
  size_t partnerCount(const btBroadphaseProxy* proxy) const;
  // The same proxies, in no particular order; null for a proxy that keeps no list. Changes with
  // every pair added or removed.
  const std::vector<btBroadphaseProxy*>* partnersOf(const btBroadphaseProxy* proxy) const {
    return existingList(proxy);
  }

 private:
  using Partners = std::vector<btBroadphaseProxy*>;
  struct Tracker : btOverlappingPairCallback {
    OwnPairsCache* cache = nullptr;
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1) override;
    void* removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  };
  Partners* listOf(btBroadphaseProxy* proxy);  // null for a proxy without a collision object
  Partners* existingList(const btBroadphaseProxy* proxy) const;
  void release(btBroadphaseProxy* proxy);
  // The places in the pair array of the proxy's pairs, ascending; false when it keeps no list.
  bool ownPlaces(btBroadphaseProxy* proxy, std::vector<int>& places);

  Tracker tracker_;
  std::vector<Partners> lists_;  // by place; a place is reused once its proxy left
  std::vector<int> free_;
  std::vector<int> places_;
};

}  // namespace hm

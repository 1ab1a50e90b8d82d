#include "engine/physics/OwnPairsCache.h"

#include <algorithm>

namespace hm {

namespace {

void forget(std::vector<btBroadphaseProxy*>* list, const btBroadphaseProxy* partner) {
  if (!list) return;
  // Lists are short; the last entry fills the hole (their order does not matter).
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i] == partner) {
      (*list)[i] = list->back();
      list->pop_back();
      return;
    }
}

}  // namespace

OwnPairsCache::OwnPairsCache() {
  tracker_.cache = this;
  // Through the base, where the setter is public.
  static_cast<btOverlappingPairCache*>(this)->setInternalGhostPairCallback(&tracker_);
}

OwnPairsCache::~OwnPairsCache() = default;

namespace {
btCollisionObject* clientOf(const btBroadphaseProxy* proxy) {
  return static_cast<btCollisionObject*>(proxy->m_clientObject);
}
}  // namespace

OwnPairsCache::Partners* OwnPairsCache::existingList(const btBroadphaseProxy* proxy) const {
  const btCollisionObject* o = clientOf(proxy);
  const int place = o ? o->getUserIndex2() : -1;
  if (place < 0 || place >= static_cast<int>(lists_.size())) return nullptr;
  return const_cast<Partners*>(&lists_[static_cast<size_t>(place)]);
}

OwnPairsCache::Partners* OwnPairsCache::listOf(btBroadphaseProxy* proxy) {
  if (Partners* list = existingList(proxy)) return list;
  if (!clientOf(proxy)) return nullptr;
  int place = 0;
  if (!free_.empty()) {
    place = free_.back();
    free_.pop_back();
  } else {
    place = static_cast<int>(lists_.size());
    lists_.emplace_back();
  }
  clientOf(proxy)->setUserIndex2(place);
  return &lists_[static_cast<size_t>(place)];
}

void OwnPairsCache::release(btBroadphaseProxy* proxy) {
  Partners* list = existingList(proxy);
  if (!list) return;
  list->clear();
  free_.push_back(clientOf(proxy)->getUserIndex2());
  clientOf(proxy)->setUserIndex2(-1);
}

size_t OwnPairsCache::partnerCount(const btBroadphaseProxy* proxy) const {
  const Partners* list = existingList(proxy);
  return list ? list->size() : 0;
}

btBroadphasePair* OwnPairsCache::Tracker::addOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1) {
  if (Partners* list = cache->listOf(p0)) list->push_back(p1);
  if (Partners* list = cache->listOf(p1)) list->push_back(p0);
  return nullptr;
}

void* OwnPairsCache::Tracker::removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1, btDispatcher*) {
  forget(cache->existingList(p0), p1);
  forget(cache->existingList(p1), p0);
  return nullptr;
}

// The cache never hands this one to its listener; each removed pair is reported on its own.
void OwnPairsCache::Tracker::removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) {}

bool OwnPairsCache::ownPlaces(btBroadphaseProxy* proxy, std::vector<int>& places) {
  places.clear();
  if (!clientOf(proxy)) return false;
  const Partners* partners = existingList(proxy);
  const btBroadphasePairArray& pairs = getOverlappingPairArray();
  if (!partners || pairs.size() == 0) return true;
  const btBroadphasePair* first = &pairs[0];
  for (btBroadphaseProxy* other : *partners)
    if (const btBroadphasePair* pair = findPair(proxy, other)) places.push_back(static_cast<int>(pair - first));
  std::sort(places.begin(), places.end());
  return true;
}

void OwnPairsCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  if (!ownPlaces(proxy, places_)) {
    btHashedOverlappingPairCache::cleanProxyFromPairs(proxy, dispatcher);
    return;
  }
  btBroadphasePairArray& pairs = getOverlappingPairArray();
  for (int place : places_) cleanOverlappingPair(pairs[place], dispatcher);
}

void OwnPairsCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  if (!ownPlaces(proxy, places_)) {  // a proxy without a collision object keeps no list
    btHashedOverlappingPairCache::removeOverlappingPairsContainingProxy(proxy, dispatcher);
    return;
  }
  // Removing a pair moves the last one into its place. When that last one is also the proxy's
  // (it is then the highest place left), it is the next to go, from its new place.
  btBroadphasePairArray& pairs = getOverlappingPairArray();
  size_t lo = 0, hi = places_.size();
  while (lo < hi) {
    const int place = places_[lo];
    const int last = pairs.size() - 1;
    btBroadphasePair& pair = pairs[place];
    removeOverlappingPair(pair.m_pProxy0, pair.m_pProxy1, dispatcher);
    if (hi - lo > 1 && places_[hi - 1] == last && last != place)
      --hi;  // the proxy's pair now at `place`: removed in the next round
    else
      ++lo;
  }
  // Called by the broadphase just before it frees the proxy.
  release(proxy);
}

}  // namespace hm

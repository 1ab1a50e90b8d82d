/*
 * Keeps broadphase entries in two homes, Bullet's trees and a plain list, and feeds the
 * overlapping pairs of both into one shared cache. The home is chosen once in createProxy, and
 * later calls branch on the stage marker. Moving a listed entry only rewrites its box; its pairs
 * change in calculateOverlappingPairs, which runs the trees' pass, pairs listed entries with the
 * trees and with each other, then drops pairs that parted. Set the rules before making entries,
 * since without a chooser an entry goes to the trees.
 */
#include "engine/physics/ListedBroadphase.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <utility>

#include "engine/physics/OwnPairsCache.h"

namespace hm {

// The proxy's leaf points at this embedded node and the node's data points back at the proxy, so
// an entry must stay at one address; the list therefore holds pointers to separately allocated
// entries.
struct ListedBroadphase::Listed : btDbvtProxy {
  Listed(const btVector3& mn, const btVector3& mx, void* user, int group, int mask)
      : btDbvtProxy(mn, mx, user, group, mask) {}
  btDbvtNode node{};  // in no tree: only its box and its entry, as a tree's leaf holds them
  int group = 0;
  size_t place = 0;  // in listed_
};

ListedBroadphase::ListedBroadphase(OwnPairsCache* cache) : cache_(cache), trees_(cache) {}

ListedBroadphase::~ListedBroadphase() {
  for (Listed* e : listed_) delete e;
}

void ListedBroadphase::setRules(Chooser chooser, GroupRule groups) {
  chooser_ = std::move(chooser);
  groups_ = std::move(groups);
}

btBroadphaseProxy* ListedBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                 void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                 btDispatcher* dispatcher) {
  const int group = chooser_ ? chooser_(static_cast<const btCollisionObject*>(userPtr)) : -1;
  if (group < 0)
    return trees_.createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask,
                              dispatcher);
  auto* e = new Listed(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
  e->stage = kListedStage;
  e->m_uniqueId = ++trees_.m_gid;  // one numbering with the trees' entries: the cache orders pairs by it
  e->node.volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  e->node.data = e;
  e->leaf = &e->node;
  // The group becomes a bit position in pairListed's 32-bit masks, so a larger one is clamped: 40
  // shares group 31.
  e->group = std::min(group, 31);
  e->place = listed_.size();
  listed_.push_back(e);
  return e;
}

void ListedBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  if (!isListed(proxy)) {
    trees_.destroyProxy(proxy, dispatcher);
    return;
  }
  auto* e = static_cast<Listed*>(proxy);
  // The pairs go while the entry is still alive, because the cache reads the proxy and its
  // collision object to find them.
  cache_->removeOverlappingPairsContainingProxy(e, dispatcher);
  Listed* last = listed_.back();
  // The last entry fills the hole and learns its new place, so removal takes constant time but
  // changes the list's order. When the entry is itself the last, it is written over itself and
  // then popped.
  listed_[e->place] = last;
  last->place = e->place;
  listed_.pop_back();
  delete e;
}

void ListedBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                               btDispatcher* dispatcher) {
  if (!isListed(proxy)) {
    trees_.setAabb(proxy, aabbMin, aabbMax, dispatcher);
    return;
  }
  auto* e = static_cast<Listed*>(proxy);
  // Both copies of the box must change together: getAabb reads these two corners, while the
  // overlap and ray tests read the node's volume.
  e->m_aabbMin = aabbMin;
  e->m_aabbMax = aabbMax;
  e->node.volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
}

void ListedBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

void ListedBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                               const btVector3& aabbMin, const btVector3& aabbMax) {
  trees_.rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
  // The trees' own test of a node's box, grown by the cast's extent.
  for (size_t i = 0; i < listed_.size(); ++i) {
    Listed* e = listed_[i];
    // Growing the box lets the cast be tested as a plain ray. A box from 2 to 4 on one axis and a
    // cast extent of -0.5 to 0.5 give 1.5 to 4.5.
    btVector3 bounds[2] = {e->node.volume.Mins() - aabbMax, e->node.volume.Maxs() - aabbMin};
    btScalar tmin = 1;
    if (btRayAabb2(rayFrom, rayCallback.m_rayDirectionInverse, rayCallback.m_signs, bounds, tmin, 0,
                   rayCallback.m_lambda_max))
      rayCallback.process(e);
  }
}

void ListedBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  trees_.aabbTest(aabbMin, aabbMax, callback);
  const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
  for (size_t i = 0; i < listed_.size(); ++i)
    if (Intersect(listed_[i]->node.volume, box)) callback.process(listed_[i]);
}

void ListedBroadphase::pair(btDbvtProxy* a, btDbvtProxy* b) {
  // A pair already in the first entry's partner list is left alone, so an overlap that lasts many
  // steps does not go through the cache's filter again.
  if (const std::vector<btBroadphaseProxy*>* partners = cache_->partnersOf(a))
    if (std::find(partners->begin(), partners->end(), b) != partners->end()) return;
  cache_->addOverlappingPair(a, b);
}

void ListedBroadphase::pairWithTrees(Listed* e) {
  const btDbvtVolume& box = e->node.volume;
  for (const btDbvt& tree : trees_.m_sets) {
    if (!tree.m_root) continue;
    // Depth-first, on a stack that only grows (the trees are rebalanced, so it stays short).
    size_t top = 0;
    if (stack_.size() < 64) stack_.resize(64);
    stack_[top++] = tree.m_root;
    while (top > 0) {
      const btDbvtNode* n = stack_[--top];
      if (!Intersect(n->volume, box)) continue;
      if (n->isinternal()) {
        // Room for both children is made before either is pushed: with 63 of 64 slots in use, the
        // stack doubles to 128. It is a member, so its size carries over to later walks.
        if (top + 2 > stack_.size()) stack_.resize(stack_.size() * 2);
        stack_[top++] = n->childs[1];
        stack_[top++] = n->childs[0];
      } else {
        pair(e, static_cast<btDbvtProxy*>(n->data));
      }
    }
  }
}

void ListedBroadphase::pairListed() {
  // Without a group rule, listed entries pair only with entries in the trees.
  if (listed_.size() < 2 || !groups_) return;
  unsigned present = 0;
  for (const Listed* e : listed_) present |= 1u << e->group;
  // For each group present, the present groups it may pair with.
  unsigned mayPair[32] = {};
  bool any = false;
  for (int a = 0; a < 32; ++a) {
    if (!((present >> a) & 1u)) continue;
    // Starting at a asks about each two groups once, lower number first, and includes a group with
    // itself. The answer is stored both ways because the sweep below can meet the two in either
    // order.
    for (int b = a; b < 32; ++b) {
      if (!((present >> b) & 1u) || !groups_(a, b)) continue;
      mayPair[a] |= 1u << b;
      mayPair[b] |= 1u << a;
      any = true;
    }
  }
  if (!any) return;
  byX_.assign(listed_.begin(), listed_.end());
  std::sort(byX_.begin(), byX_.end(), [](const Listed* x, const Listed* y) {
    const btScalar ax = x->node.volume.Mins().x(), bx = y->node.volume.Mins().x();
    // Equal left edges fall back to the unique id, so the sweep order does not depend on how
    // removals shuffled the list.
    return ax != bx ? ax < bx : x->m_uniqueId < y->m_uniqueId;
  });
  for (size_t i = 0; i < byX_.size(); ++i) {
    Listed* a = byX_[i];
    const btScalar reach = a->node.volume.Maxs().x();
    // Left edges ascend, so the first entry starting past this one's right edge ends the search.
    // For a box from 0 to 2 and others starting at 1, 2 and 3, the first two are tested and the
    // third stops the loop.
    for (size_t j = i + 1; j < byX_.size() && byX_[j]->node.volume.Mins().x() <= reach; ++j) {
      Listed* b = byX_[j];
      if (((mayPair[a->group] >> b->group) & 1u) && Intersect(a->node.volume, b->node.volume)) pair(a, b);
    }
  }
}

void ListedBroadphase::dropParted(Listed* e, btDispatcher* dispatcher) {
  const std::vector<btBroadphaseProxy*>* partners = cache_->partnersOf(e);
  if (!partners || partners->empty()) return;
  partners_.assign(partners->begin(), partners->end());  // the list changes as pairs go
  for (btBroadphaseProxy* p : partners_) {
    const auto* other = static_cast<const btDbvtProxy*>(p);
    // A tree partner is judged by its leaf's box, the same one pairWithTrees tests, so a pair just
    // added there is not dropped in the same pass.
    if (!other->leaf || !Intersect(e->node.volume, other->leaf->volume)) cache_->removeOverlappingPair(e, p, dispatcher);
  }
}

void ListedBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  trees_.calculateOverlappingPairs(dispatcher);
  for (size_t i = 0; i < listed_.size(); ++i) pairWithTrees(listed_[i]);
  pairListed();
  for (size_t i = 0; i < listed_.size(); ++i) dropParted(listed_[i], dispatcher);
}

btOverlappingPairCache* ListedBroadphase::getOverlappingPairCache() { return cache_; }

const btOverlappingPairCache* ListedBroadphase::getOverlappingPairCache() const { return cache_; }

void ListedBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  trees_.getBroadphaseAabb(aabbMin, aabbMax);  // a point at the origin while the trees are empty
  // The trees' origin point must not count as a box: without this flag, a lone listed entry from 5
  // to 6 would report bounds from 0 to 6.
  bool some = trees_.m_sets[0].m_root || trees_.m_sets[1].m_root;
  for (const Listed* e : listed_) {
    if (!some) {
      aabbMin = e->node.volume.Mins();
      aabbMax = e->node.volume.Maxs();
      some = true;
    }
    aabbMin.setMin(e->node.volume.Mins());
    aabbMax.setMax(e->node.volume.Maxs());
  }
}

void ListedBroadphase::resetPool(btDispatcher* dispatcher) { trees_.resetPool(dispatcher); }

}  // namespace hm

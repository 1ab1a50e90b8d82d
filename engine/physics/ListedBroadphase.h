#pragma once
// Engine-internal: the world's broadphase. Only physics sources include this.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <functional>
#include <vector>

namespace hm {

class OwnPairsCache;

// Bullet's tree broadphase, except that chosen entries stay out of its trees, in a plain list.
//
// An entry that moves every step (a flying shot) costs the tree a removal and a re-insertion per
// move and a place in the moving tree that every step's pair pass walks against both trees. A
// listed entry only stores its box; each pass asks the trees once for what overlaps it, pairs
// listed entries with each other only where their groups may pair (sorted along x), and drops
// the pairs whose boxes parted. Pairs go into the same cache, through its filter, so what pairs
// with what is the same as in the trees. Queries (rays and boxes) visit the trees, then the list.
//
// Every entry in the cache is a btDbvtProxy whose leaf holds its box (a listed one owns a leaf
// that is in no tree), as Bullet's own pass over the cache expects.
class ListedBroadphase : public btBroadphaseInterface {
 public:
  // For a new entry's collision object: its group (0-31) when it is to be listed, or -1 for the
  // trees. Asked once, when the entry is made.
  using Chooser = std::function<int(const btCollisionObject*)>;
  // Whether listed entries of the two groups may ever pair (the cache's filter still decides).
  using GroupRule = std::function<bool(int, int)>;

  explicit ListedBroadphase(OwnPairsCache* cache);
  ~ListedBroadphase() override;

  void setRules(Chooser chooser, GroupRule groups);
  btDbvtBroadphase& trees() { return trees_; }
  static bool isListed(const btBroadphaseProxy* proxy) {
    return proxy && static_cast<const btDbvtProxy*>(proxy)->stage == kListedStage;
  }
  size_t listedCount() const { return listed_.size(); }

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
               const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override;
  const btOverlappingPairCache* getOverlappingPairCache() const override;
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void resetPool(btDispatcher* dispatcher) override;
  void printStats() override {}

 private:
  // Marks a listed entry among the trees' own (whose stages run 0..STAGECOUNT).
  static constexpr int kListedStage = btDbvtBroadphase::STAGECOUNT + 7;
  struct Listed;
  void pairWithTrees(Listed* entry);
  void pairListed();
  void dropParted(Listed* entry, btDispatcher* dispatcher);
  void pair(btDbvtProxy* a, btDbvtProxy* b);

  OwnPairsCache* cache_;
  btDbvtBroadphase trees_;
  Chooser chooser_;
  GroupRule groups_;
  std::vector<Listed*> listed_;  // in the order they were made
  std::vector<const btDbvtNode*> stack_;
  std::vector<Listed*> byX_;
  std::vector<btBroadphaseProxy*> partners_;
};

}  // namespace hm

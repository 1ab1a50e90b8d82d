#pragma once
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Vector3.h"

class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace hm {

class NavMeshAgent;
class NavMeshData;

// The engine's navigation state (one per engine): the active baked surface, a query object on
// it, and the crowd that steers every NavMeshAgent. Agents move once per frame, after update and
// coroutines and before animators.
class NavigationWorld : public EngineService {
 public:
  NavigationWorld();
  ~NavigationWorld() override;
  NavigationWorld(const NavigationWorld&) = delete;
  NavigationWorld& operator=(const NavigationWorld&) = delete;

  static NavigationWorld& get();
  static NavigationWorld* find();

  // Surfaces: the last one added is the one queries and agents use.
  void addData(const void* owner, std::shared_ptr<NavMeshData> data);
  void removeData(const void* owner);
  void removeAll();
  const NavMeshData* data() const { return active_.get(); }
  dtNavMeshQuery* query() const { return query_.get(); }
  dtCrowd* crowd() const { return crowd_.get(); }

  // The polygon nearest `point` inside the box, or 0.
  unsigned long long nearestPoly(Vector3 point, Vector3 halfExtents, const dtQueryFilter& filter,
                                 Vector3* nearest) const;
  // A box the size of the surface's agent, for finding the polygon under something standing on it.
  Vector3 standingExtents() const;
  // Finds the surface under or near a target: the standing box first, then wider ones.
  unsigned long long nearestTarget(Vector3 point, const dtQueryFilter& filter, Vector3* nearest) const;

  void addAgent(NavMeshAgent* agent);
  void removeAgent(NavMeshAgent* agent);
  // The crowd filter slot for an area mask (16 slots; the last is shared when they run out).
  unsigned char filterSlot(int areaMask);
  // Grows the crowd when an agent does not fit (more agents, or a wider one).
  bool ensureCrowdFits(float radius);
  void update(float dt);

 private:
  void activate();
  void rebuildCrowd(int capacity, float maxRadius);

  Engine* engine_ = nullptr;
  int hook_ = 0;
  std::vector<std::pair<const void*, std::shared_ptr<NavMeshData>>> entries_;
  std::shared_ptr<NavMeshData> active_;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
  int crowdCapacity_ = 0;
  // Counts crowd updates, to spread the corridor shortcut checks over frames.
  unsigned updates_ = 0;
  float crowdRadius_ = 0;
  std::vector<NavMeshAgent*> agents_;
  // The agents one update walks (agents may come and go meanwhile), kept to spare an allocation
  // per frame.
  std::vector<NavMeshAgent*> updating_;
  std::array<int, 16> filterMasks_{};
  int filterCount_ = 0;
};

}  // namespace hm

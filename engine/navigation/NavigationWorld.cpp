/*
 * Keeps one baked surface active and runs a Detour query object and a Detour crowd on it. Surfaces
 * arrive with an owner key, and whenever the newest entry changes, activate() tears down query and
 * crowd, then builds both for the new mesh. A crowd of fixed size is replaced by a larger one when
 * an agent does not fit, and the agents then rejoin it. Each frame the phase hook calls update(),
 * which lets agents prepare, steps the crowd and lets them take the result. An agent's crowdIndex_
 * is valid only for the current crowd and is -1 outside it.
 */
#include "engine/navigation/NavigationWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cstring>

#include "engine/app/Debug.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/time/Time.h"

namespace hm {

namespace {

constexpr int kQueryNodes = 4096;

// An agent's sample count is (divs * rings + 1) * depth, so the four levels cost about 6, 11, 22
// and 45 samples.
void setAvoidanceLevels(dtCrowd& crowd) {
  // Velocity sampling from coarse to fine; agents pick one through their avoidance quality.
  // The finest is about 45 samples per agent: finer grids cost more than a crowd of 150 can pay
  // within a frame and steer no better in streets.
  struct Level {
    unsigned char divs, rings, depth;
  };
  const Level levels[4] = {{5, 1, 1}, {5, 2, 1}, {5, 2, 2}, {7, 2, 3}};
  for (int i = 0; i < 4; ++i) {
    dtObstacleAvoidanceParams p;
    // Slot 0 supplies the fields not set here. It is itself rewritten in the first pass, which
    // does no harm because the four changed fields are set again for each slot.
    std::memcpy(&p, crowd.getObstacleAvoidanceParams(0), sizeof(p));
    p.velBias = 0.5f;
    p.adaptiveDivs = levels[i].divs;
    p.adaptiveRings = levels[i].rings;
    p.adaptiveDepth = levels[i].depth;
    crowd.setObstacleAvoidanceParams(i, &p);
  }
}

}  // namespace

NavigationWorld::NavigationWorld() : query_(nullptr, &dtFreeNavMeshQuery), crowd_(nullptr, &dtFreeCrowd) {
  engine_ = &Engine::instance();
  // Before animators (order 0) so they see this frame's agent velocities.
  hook_ = engine_->addPhaseHook(FramePhase::Animation, [this] { update(Time::deltaTime()); }, -100);
}

NavigationWorld::~NavigationWorld() {
  // The hook's lambda holds `this`, so it has to go before anything it would touch is torn down.
  engine_->removePhaseHook(hook_);
  for (NavMeshAgent* a : agents_) {
    a->crowdIndex_ = -1;
    a->world_ = nullptr;
  }
  crowd_.reset();
  query_.reset();
}

NavigationWorld& NavigationWorld::get() { return Engine::instance().service<NavigationWorld>(); }

NavigationWorld* NavigationWorld::find() {
  Engine* e = Engine::tryInstance();
  return e ? e->findService<NavigationWorld>() : nullptr;
}

// An owner has at most one entry. Adding again moves it to the end and so makes it the active
// surface; null data just removes the entry.
void NavigationWorld::addData(const void* owner, std::shared_ptr<NavMeshData> data) {
  std::erase_if(entries_, [owner](const auto& e) { return e.first == owner; });
  if (data) entries_.emplace_back(owner, std::move(data));
  activate();
}

// With A added and then B, removing B brings A back, while removing A leaves the active surface
// and its crowd untouched.
void NavigationWorld::removeData(const void* owner) {
  const size_t before = entries_.size();
  std::erase_if(entries_, [owner](const auto& e) { return e.first == owner; });
  if (entries_.size() != before) activate();
}

void NavigationWorld::removeAll() {
  entries_.clear();
  activate();
}

void NavigationWorld::activate() {
  std::shared_ptr<NavMeshData> next = entries_.empty() ? nullptr : entries_.back().second;
  // The same surface keeps its crowd, so agents are not thrown out for nothing.
  if (next == active_) return;
  for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
  // Crowd and query point into the mesh that active_ keeps alive, so they are freed before active_
  // lets go of it.
  crowd_.reset();
  query_.reset();
  active_ = std::move(next);
  filterCount_ = 0;
  // Without a mesh both query_ and crowd_ stay null; lookups then return 0 and update() does
  // nothing.
  if (!active_ || !active_->mesh()) return;
  query_.reset(dtAllocNavMeshQuery());
  if (!query_ || dtStatusFailed(query_->init(active_->mesh(), kQueryNodes))) {
    Debug::logError("Navigation: could not set up queries on the new surface");
    query_.reset();
    return;
  }
  float radius = active_->settings().agentRadius;
  for (NavMeshAgent* a : agents_) radius = std::max(radius, a->radius());
  // Leaves room to grow: 20 agents get 64 places, 40 get 80.
  rebuildCrowd(std::max<int>(64, static_cast<int>(agents_.size()) * 2), radius);
}

// Replaces the crowd, which frees the old one: pointers from crowd(), agent indices and filter
// slots obtained earlier no longer hold. Needs an active surface with a mesh. On failure crowd_ is
// null and the agents stay out with index -1.
void NavigationWorld::rebuildCrowd(int capacity, float maxRadius) {
  for (NavMeshAgent* a : agents_) a->crowdIndex_ = -1;
  crowd_.reset(dtAllocCrowd());
  crowdCapacity_ = capacity;
  crowdRadius_ = std::max(maxRadius, 0.1f);
  if (!crowd_ || !crowd_->init(capacity, crowdRadius_, active_->mesh())) {
    Debug::logError("Navigation: could not set up the crowd");
    crowd_.reset();
    return;
  }
  setAvoidanceLevels(*crowd_);
  // The filters lived in the freed crowd, so slots are handed out afresh before anyone rejoins.
  filterCount_ = 0;
  // Everyone rejoins where their object stands and asks for their destination again.
  auto agents = agents_;
  // The base offset is taken off to get from the object's origin to the point on the surface. The
  // loop walks a copy, so a change to agents_ during a join cannot upset it.
  for (NavMeshAgent* a : agents) a->join(a->transform()->position() - Vector3::up() * a->baseOffset(), true);
}

// Counts only agents that are in the crowd, not all registered ones. A full crowd of 64 is rebuilt
// with 128 places; a radius that is too wide also doubles the places. False means there is no
// surface to walk on or the rebuild failed.
bool NavigationWorld::ensureCrowdFits(float radius) {
  if (!active_ || !query_) return false;
  int inCrowd = 0;
  for (NavMeshAgent* a : agents_) inCrowd += a->crowdIndex_ >= 0 ? 1 : 0;
  if (crowd_ && inCrowd < crowdCapacity_ && radius <= crowdRadius_) return true;
  float maxRadius = std::max(crowdRadius_, radius);
  rebuildCrowd(std::max(crowdCapacity_ * 2, 64), maxRadius);
  return crowd_ != nullptr;
}

unsigned long long NavigationWorld::nearestPoly(Vector3 point, Vector3 halfExtents, const dtQueryFilter& filter,
                                                Vector3* nearest) const {
  if (!query_) return 0;
  const float c[3] = {point.x, point.y, point.z};
  const float e[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
  dtPolyRef ref = 0;
  float pt[3];
  // Detour reports success with a zero reference when the box holds no polygon, so both are
  // checked. `nearest` is left unwritten in that case.
  if (dtStatusFailed(query_->findNearestPoly(c, e, &filter, &ref, pt)) || !ref) return 0;
  if (nearest) *nearest = Vector3(pt[0], pt[1], pt[2]);
  return ref;
}

Vector3 NavigationWorld::standingExtents() const {
  const NavMeshBuildSettings s = active_ ? active_->settings() : NavMeshBuildSettings{};
  const float across = std::max(2 * s.agentRadius + 0.5f, 1.0f);
  return Vector3(across, std::max(s.agentHeight, 1.0f), across);
}

unsigned long long NavigationWorld::nearestTarget(Vector3 point, const dtQueryFilter& filter, Vector3* nearest) const {
  const Vector3 base = standingExtents();
  // With a base of 1.5 across, the boxes reach 1.5, 6 and 24 units; the wide, costly searches run
  // only when the narrow ones find nothing.
  for (float grow : {1.0f, 4.0f, 16.0f})
    if (auto ref = nearestPoly(point, base * grow, filter, nearest)) return ref;
  return 0;
}

// Only registers the agent, once; its place in the crowd comes from join().
void NavigationWorld::addAgent(NavMeshAgent* agent) {
  if (agent->world_ == this) return;
  agent->world_ = this;
  agents_.push_back(agent);
}

void NavigationWorld::removeAgent(NavMeshAgent* agent) {
  if (agent->world_ != this) return;
  // Leaves the crowd while world_ still points here.
  agent->leave();
  std::erase(agents_, agent);
  agent->world_ = nullptr;
}

// Equal masks share a slot: the first mask gets slot 0 and gets 0 again when asked later. Slots
// last until the crowd is replaced.
unsigned char NavigationWorld::filterSlot(int areaMask) {
  for (int i = 0; i < filterCount_; ++i)
    if (filterMasks_[static_cast<size_t>(i)] == areaMask) return static_cast<unsigned char>(i);
  if (!crowd_) return 0;
  if (filterCount_ >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
    Debug::logWarning("Navigation: more than 16 different agent area masks; sharing the last one");
    return DT_CROWD_MAX_QUERY_FILTER_TYPE - 1;
  }
  const int slot = filterCount_++;
  filterMasks_[static_cast<size_t>(slot)] = areaMask;
  dtQueryFilter* f = crowd_->getEditableFilter(slot);
  // Detour polygon flags are 16 bits wide, so only the low half of the mask counts; a polygon
  // passes when it shares at least one bit with it.
  f->setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  f->setExcludeFlags(0);
  return static_cast<unsigned char>(slot);
}

void NavigationWorld::update(float dt) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!crowd_ || !(dt > 0)) return;
  updating_.assign(agents_.begin(), agents_.end());
  const std::vector<NavMeshAgent*>& agents = updating_;
  for (NavMeshAgent* a : agents)
    if (a->crowdIndex_ >= 0) a->beforeCrowdUpdate();
  // The look for a shortcut along the corridor (a ray toward the corner after next) is the
  // crowd's dearest step after string pulling; a chase gains nothing from it every frame, so each
  // agent takes it every kShortcutEvery-th frame, the agents spread over those frames.
  constexpr unsigned kShortcutEvery = 4;
  // The counter may wrap: its range is a multiple of four, so the turns stay in sequence.
  const unsigned turn = updates_++ % kShortcutEvery;
  for (NavMeshAgent* a : agents) {
    if (a->crowdIndex_ < 0) continue;
    dtCrowdAgent* ag = crowd_->getEditableAgent(a->crowdIndex_);
    if (!ag) continue;
    unsigned char flags = ag->params.updateFlags;
    // An agent with index 6 has its turn when `turn` is 2, since 6 % 4 is 2.
    if (static_cast<unsigned>(a->crowdIndex_) % kShortcutEvery == turn)
      flags |= DT_CROWD_OPTIMIZE_VIS;
    else
      flags &= static_cast<unsigned char>(~DT_CROWD_OPTIMIZE_VIS);
    ag->params.updateFlags = flags;
  }
  crowd_->update(dt, nullptr);
  for (NavMeshAgent* a : agents)
    if (a->crowdIndex_ >= 0) a->afterCrowdUpdate(dt);
}

}  // namespace hm

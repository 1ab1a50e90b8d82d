/*
 * Ties a game object to an agent in Detour's crowd. Enabling registers with NavigationWorld and
 * joins the crowd; from then on crowdIndex_ is the link, with -1 meaning outside it. Settings live
 * in this object and pushParams copies them over, so a setter works before joining as well. Around
 * each crowd step, beforeCrowdUpdate carries outside moves and braking into the crowd, and
 * afterCrowdUpdate writes the resulting position and turn back to the transform. writtenPosition_,
 * placed_ and syncedVersion_ remember that last write, which is how the agent tells its own
 * changes from someone else's.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourCrowd.h>
#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/SameBits.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/time/Time.h"

namespace hm {

namespace {

Vector3 fromDt(const float* v) { return Vector3(v[0], v[1], v[2]); }

// The matrix is requested first and its value dropped, so that any effect of computing it on the
// version is already included in the number returned.
unsigned cleanVersion(Transform* t) {
  (void)t->localToWorldMatrix();
  return t->version();
}

dtQueryFilter filterFor(int areaMask) {
  dtQueryFilter f;
  f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  f.setExcludeFlags(0);
  return f;
}

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// True from the moment a target is requested until the crowd has a path or gives up. A null agent
// is not pending.
bool pending(const dtCrowdAgent* ag) {
  return ag && (ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

}  // namespace

// world_, crowdIndex_, braking_ and the record of the last write are left at their defaults.
// Copying the index would make two components steer, and on leaving remove, the same crowd agent.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& o)
    : Behaviour(o),
      speed_(o.speed_),
      angularSpeed_(o.angularSpeed_),
      acceleration_(o.acceleration_),
      stoppingDistance_(o.stoppingDistance_),
      autoBraking_(o.autoBraking_),
      isStopped_(o.isStopped_),
      updatePosition_(o.updatePosition_),
      updateRotation_(o.updateRotation_),
      radius_(o.radius_),
      height_(o.height_),
      baseOffset_(o.baseOffset_),
      avoidancePriority_(o.avoidancePriority_),
      avoidance_(o.avoidance_),
      areaMask_(o.areaMask_),
      destination_(o.destination_),
      hasDestination_(o.hasDestination_) {}

NavMeshAgent::~NavMeshAgent() {
  if (world_) world_->removeAgent(this);
}

void NavMeshAgent::onEnable() {
  NavigationWorld& w = NavigationWorld::get();
  // Registration comes first because join gives up at once while world_ is null.
  w.addAgent(this);
  // The agent stands on the surface while the object's origin is baseOffset_ above it: an object
  // at y = 5 with an offset of 1 looks for the surface around y = 4.
  join(transform()->position() - Vector3::up() * baseOffset_, true);
}

void NavMeshAgent::onDisable() {
  if (world_) world_->removeAgent(this);
}

// Looked up afresh on each call, since leaving, joining or a crowd rebuild can change the slot.
// Null means outside the crowd, and callers must handle it.
const dtCrowdAgent* NavMeshAgent::agent() const {
  if (crowdIndex_ < 0 || !world_ || !world_->crowd()) return nullptr;
  return world_->crowd()->getAgent(crowdIndex_);
}

dtCrowdAgent* NavMeshAgent::editableAgent() const {
  if (crowdIndex_ < 0 || !world_ || !world_->crowd()) return nullptr;
  return world_->crowd()->getEditableAgent(crowdIndex_);
}

// Leaves the crowd before looking for the surface, so after a failure the agent is outside the
// crowd even if it was in it before. The destination survives and is requested again on success.
bool NavMeshAgent::join(Vector3 position, bool logFailure) {
  if (!world_) return false;
  leave();
  if (!world_->data() || !world_->query() || !finite(position)) return false;
  if (!world_->ensureCrowdFits(radius_)) return false;
  leave();  // a crowd rebuilt to fit takes everyone back where they stand; this agent goes to `position`
  const dtQueryFilter filter = filterFor(areaMask_);
  Vector3 onSurface;
  if (!world_->nearestPoly(position, world_->standingExtents(), filter, &onSurface)) {
    if (logFailure)
      Debug::logWarning("NavMeshAgent on '" + gameObject()->name() + "' is not close enough to the navigation surface");
    return false;
  }
  // Enough to be added with; update flags, avoidance type and filter slot follow in pushParams.
  // separationWeight is set only here.
  dtCrowdAgentParams params{};
  params.radius = radius_;
  params.height = height_;
  params.maxAcceleration = acceleration_;
  params.maxSpeed = speed_;
  params.collisionQueryRange = radius_ * 8.0f;
  params.pathOptimizationRange = radius_ * 30.0f;
  params.separationWeight = 2.0f;
  const int index = world_->crowd()->addAgent(&onSurface.x, &params);
  if (index < 0) {
    Debug::logError("NavMeshAgent on '" + gameObject()->name() + "' could not join the crowd");
    return false;
  }
  // The index must be stored before pushParams, which does nothing without it, and
  // writtenPosition_ before writeTransform, which places the object from it.
  crowdIndex_ = index;
  pushParams();
  writtenPosition_ = onSurface;
  writeTransform();
  if (hasDestination_) requestTarget();
  return true;
}

// Can be called repeatedly: with an index of -1 there is nothing to remove. Braking belonged to
// the old stay in the crowd and is cleared with it.
void NavMeshAgent::leave() {
  if (crowdIndex_ >= 0 && world_ && world_->crowd()) world_->crowd()->removeAgent(crowdIndex_);
  crowdIndex_ = -1;
  braking_ = false;
}

void NavMeshAgent::pushParams() {
  dtCrowdAgent* ag = editableAgent();
  if (!ag) return;
  // Starts from the agent's current parameters, so values not set below, such as separationWeight,
  // are kept.
  dtCrowdAgentParams p = ag->params;
  p.radius = radius_;
  p.height = height_;
  p.maxAcceleration = acceleration_;
  // Stopping and braking work through a top speed of 0, which leaves target and path in place, so
  // the agent can go on once both are cleared.
  p.maxSpeed = (isStopped_ || braking_) ? 0.0f : speed_;
  p.collisionQueryRange = radius_ * 8.0f;
  p.pathOptimizationRange = radius_ * 30.0f;
  unsigned char flags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (avoidance_ != ObstacleAvoidanceType::NoObstacleAvoidance)
    flags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  p.updateFlags = flags;
  p.obstacleAvoidanceType =
      static_cast<unsigned char>(std::max(0, static_cast<int>(avoidance_) - 1));
  // Crowd agents refer to a filter by slot number, so the area mask has to be turned into one.
  p.queryFilterType = world_->filterSlot(areaMask_);
  world_->crowd()->updateAgentParameters(crowdIndex_, &p);
}

void NavMeshAgent::requestTarget() {
  if (crowdIndex_ < 0) return;
  const dtQueryFilter filter = filterFor(areaMask_);
  Vector3 onSurface;
  const auto ref = world_->nearestTarget(destination_, filter, &onSurface);
  // Without a surface near the destination no request is made, but the destination stays
  // remembered for the next join.
  if (!ref) return;
  world_->crowd()->requestMoveTarget(crowdIndex_, static_cast<dtPolyRef>(ref), &onSurface.x);
}

Vector3 NavMeshAgent::destination() const { return hasDestination_ ? destination_ : nextPosition(); }

bool NavMeshAgent::setDestination(Vector3 target) {
  if (!finite(target)) {
    Debug::logError("NavMeshAgent.setDestination on '" + gameObject()->name() + "' got a non-finite target");
    return false;
  }
  if (crowdIndex_ < 0) {
    Debug::logError("NavMeshAgent.setDestination on '" + gameObject()->name() +
                    "' needs an active agent that stands on a navigation surface");
    return false;
  }
  const dtQueryFilter filter = filterFor(areaMask_);
  Vector3 onSurface;
  const auto ref = world_->nearestTarget(target, filter, &onSurface);
  // Nothing has been changed up to here, so a refused target leaves the earlier destination in
  // force.
  if (!ref) return false;
  destination_ = target;
  hasDestination_ = true;
  // Braking for the old target would hold the top speed at 0; clearing it and pushing lets the
  // agent set off. isStopped_ still holds it back.
  braking_ = false;
  pushParams();
  return world_->crowd()->requestMoveTarget(crowdIndex_, static_cast<dtPolyRef>(ref), &onSurface.x);
}

void NavMeshAgent::resetPath() {
  hasDestination_ = false;
  braking_ = false;
  if (crowdIndex_ >= 0) {
    world_->crowd()->resetMoveTarget(crowdIndex_);
    pushParams();
  }
}

bool NavMeshAgent::warp(Vector3 position) {
  if (!world_) {
    Debug::logWarning("NavMeshAgent.warp on '" + gameObject()->name() + "' while the agent is disabled");
    return false;
  }
  // Removing and adding again is the crowd's way to put an agent somewhere new.
  return join(position, true);
}

void NavMeshAgent::move(Vector3 offset) {
  dtCrowdAgent* ag = editableAgent();
  if (!ag || !finite(offset)) return;
  const float target[3] = {ag->npos[0] + offset.x, ag->npos[1] + offset.y, ag->npos[2] + offset.z};
  const dtQueryFilter* filter = world_->crowd()->getFilter(ag->params.queryFilterType);
  // The corridor slides the point along the surface and keeps its polygon list in step, so the
  // result can differ from the requested target.
  ag->corridor.movePosition(target, world_->query(), filter);
  dtVcopy(ag->npos, ag->corridor.getPos());
  // The cached nearby walls were collected around the old position.
  ag->boundary.reset();
  // Recording the new place keeps beforeCrowdUpdate from taking this move for an outside one and
  // joining again.
  writtenPosition_ = fromDt(ag->npos);
  writeTransform();
}

bool NavMeshAgent::calculatePath(Vector3 target, NavMeshPath& path) const {
  return NavMesh::calculatePath(nextPosition(), target, areaMask_, path);
}

void NavMeshAgent::setSpeed(float v) {
  speed_ = std::max(0.0f, std::isfinite(v) ? v : 0.0f);
  pushParams();
}
// A NaN ends up as 0, because std::max returns its first argument when the comparison fails.
void NavMeshAgent::setAngularSpeed(float v) { angularSpeed_ = std::max(0.0f, v); }
void NavMeshAgent::setAcceleration(float v) {
  acceleration_ = std::max(0.0f, v);
  pushParams();
}
void NavMeshAgent::setStoppingDistance(float v) { stoppingDistance_ = std::max(0.0f, v); }
void NavMeshAgent::setIsStopped(bool v) {
  isStopped_ = v;
  pushParams();
}
void NavMeshAgent::setUpdatePosition(bool v) {
  if (updatePosition_ == v) return;
  updatePosition_ = v;
  if (v) writeTransform();
}
void NavMeshAgent::setRadius(float v) {
  if (!(v > 0)) {
    Debug::logError(Format::format("NavMeshAgent radius must be positive (got {0})", v));
    return;
  }
  // Stored before the crowd is checked, because a rebuild may join this agent again and join reads
  // radius_.
  radius_ = v;
  if (world_ && crowdIndex_ >= 0 && world_->ensureCrowdFits(v)) pushParams();
}
void NavMeshAgent::setHeight(float v) {
  if (!(v > 0)) {
    Debug::logError(Format::format("NavMeshAgent height must be positive (got {0})", v));
    return;
  }
  height_ = v;
  pushParams();
}
void NavMeshAgent::setAvoidancePriority(int v) { avoidancePriority_ = std::clamp(v, 0, 99); }
void NavMeshAgent::setObstacleAvoidanceType(ObstacleAvoidanceType v) {
  avoidance_ = v;
  pushParams();
}
void NavMeshAgent::setAreaMask(int mask) {
  areaMask_ = mask;
  pushParams();
}

Vector3 NavMeshAgent::velocity() const {
  const dtCrowdAgent* ag = agent();
  return ag ? fromDt(ag->vel) : Vector3::zero();
}

void NavMeshAgent::setVelocity(Vector3 v) {
  dtCrowdAgent* ag = editableAgent();
  if (!ag || !finite(v)) return;
  // Both the actual velocity and the one Detour accelerates towards are set, so they agree until
  // the crowd works out a new one.
  dtVset(ag->vel, v.x, v.y, v.z);
  dtVset(ag->nvel, v.x, v.y, v.z);
}

Vector3 NavMeshAgent::desiredVelocity() const {
  const dtCrowdAgent* ag = agent();
  return ag ? fromDt(ag->dvel) : Vector3::zero();
}

Vector3 NavMeshAgent::nextPosition() const {
  const dtCrowdAgent* ag = agent();
  return ag ? fromDt(ag->npos) : transform()->position() - Vector3::up() * baseOffset_;
}

Vector3 NavMeshAgent::steeringTarget() const {
  const dtCrowdAgent* ag = agent();
  if (!ag || ag->ncorners == 0) return nextPosition();
  // The corners are stored in walking order, three floats each, so the first three are the next
  // corner.
  return fromDt(ag->cornerVerts);
}

bool NavMeshAgent::pathPending() const { return pending(agent()); }

bool NavMeshAgent::hasPath() const {
  const dtCrowdAgent* ag = agent();
  return ag && hasDestination_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
  const dtCrowdAgent* ag = agent();
  // A path still being planned is not Invalid; it reports by the crowd's partial flag, so
  // pathPending should be asked first.
  if (!ag || !hasDestination_ || ag->targetState == DT_CROWDAGENT_TARGET_FAILED ||
      ag->targetState == DT_CROWDAGENT_TARGET_NONE)
    return NavMeshPathStatus::Invalid;
  return ag->partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

float NavMeshAgent::cornerDistance(bool& exact) const {
  const dtCrowdAgent* ag = agent();
  exact = false;
  if (!ag) return 0;
  float total = 0;
  Vector3 from = fromDt(ag->npos);
  for (int i = 0; i < ag->ncorners; ++i) {
    const Vector3 c = fromDt(&ag->cornerVerts[i * 3]);
    total += Vector3::distance(from, c);
    from = c;
  }
  // The crowd keeps only the next few corners. The sum is the full remaining length only if the
  // last one carries the end flag; otherwise it is too short. From the origin through (3, 0, 0) to
  // (3, 0, 4) the sum is 7.
  exact = ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
  return total;
}

NavMeshPath NavMeshAgent::path() const {
  NavMeshPath out;
  const dtCrowdAgent* ag = agent();
  if (!ag || !hasPath() || !world_->query()) return out;
  const int n = ag->corridor.getPathCount();
  if (n <= 0) return out;
  constexpr int kMaxCorners = 256;
  float points[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef refs[kMaxCorners];
  int count = 0;
  // The crowd's own corner list is too short for a whole path, so the corners are worked out again
  // from the agent's position through its corridor.
  world_->query()->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(), n, points, flags, refs,
                                    &count, kMaxCorners, 0);
  for (int i = 0; i < count; ++i) out.corners_.push_back(fromDt(&points[i * 3]));
  out.status_ = ag->partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
  return out;
}

float NavMeshAgent::remainingDistance() const {
  const dtCrowdAgent* ag = agent();
  if (!ag || !hasDestination_) return 0;
  if (pending(ag)) return Mathf::Infinity;
  // A failed or missing target also counts as infinitely far, so a test for arrival does not
  // succeed by mistake.
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return Mathf::Infinity;
  bool exact = false;
  const float near = cornerDistance(exact);
  // The cheap sum is used when it reaches the end; otherwise the whole path is built and measured.
  if (exact) return near;
  return path().length();
}

void NavMeshAgent::beforeCrowdUpdate() {
  dtCrowdAgent* ag = editableAgent();
  if (!ag) return;
  // Someone moved the object: the agent goes where it was put.
  if (updatePosition_ && transform()->version() != syncedVersion_) {
    const Vector3 at = transform()->position() - Vector3::up() * baseOffset_;
    // The version also changes when the object is only turned, for example. Only a real shift
    // makes the agent join anew; otherwise the new version is simply noted.
    if (Vector3::distance(at, writtenPosition_) > 1e-4f) {
      join(at, true);
      // join has replaced the crowd agent, so the old pointer must not be used further. If it
      // failed, later calls return at the top, and the warning is not repeated every frame.
      ag = editableAgent();
      if (!ag) return;
    } else {
      syncedVersion_ = cleanVersion(transform());
    }
  }
  // Brake within the stopping distance; carry on if pushed out of it again.
  bool brake = false;
  if (hasDestination_ && stoppingDistance_ > 0 && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
    bool exact = false;
    const float d = cornerDistance(exact);
    // An inexact sum leaves out the far part of the path and could brake too early. With a
    // stopping distance of 2, an exact 1.5 brakes and 2.5 releases again.
    brake = exact && d <= stoppingDistance_;
  }
  if (brake != braking_) {
    braking_ = brake;
    pushParams();
  }
}

void NavMeshAgent::afterCrowdUpdate(float dt) {
  const dtCrowdAgent* ag = agent();
  if (!ag) return;
  writtenPosition_ = fromDt(ag->npos);
  bool turned = false;
  if (updateRotation_) {
    // Only horizontal movement turns the object, so slopes do not tilt it. The threshold is a
    // speed of 0.1, below which the direction is too unsteady to follow.
    Vector3 flat(ag->vel[0], 0, ag->vel[2]);
    if (flat.sqrMagnitude() > 0.01f) {
      Transform* t = transform();
      const Quaternion target = Quaternion::lookRotation(flat);
      // Limits the turn per step: 120 degrees per second over 0.02 seconds allows 2.4 degrees.
      t->setRotation(Quaternion::rotateTowards(t->rotation(), target, angularSpeed_ * dt));
      turned = true;
    }
  }
  // An agent standing where it was last written, bit for bit, on a transform nobody has changed
  // since, has nothing to write: its object (and every part below it) is left clean.
  if (!turned && transform()->version() == syncedVersion_) {
    // placedPosition includes the current baseOffset_, so a changed offset moves the object even
    // when the agent itself stands still.
    if (!updatePosition_ || sameBits(placedPosition(), placed_)) return;
  }
  writeTransform();
}

Vector3 NavMeshAgent::placedPosition() const { return writtenPosition_ + Vector3::up() * baseOffset_; }

void NavMeshAgent::writeTransform() {
  Transform* t = transform();
  if (updatePosition_) {
    placed_ = placedPosition();
    t->setPosition(placed_);
  }
  // Read after setPosition, so that the agent's own write, and a turn made just before, are not
  // seen as outside changes next time. With updatePosition_ off, this is all that happens.
  syncedVersion_ = cleanVersion(t);
}

}  // namespace hm

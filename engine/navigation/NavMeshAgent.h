#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"

struct dtCrowdAgent;

namespace hm {

class NavigationWorld;

enum class ObstacleAvoidanceType {
  NoObstacleAvoidance,
  LowQualityObstacleAvoidance,
  MedQualityObstacleAvoidance,
  GoodQualityObstacleAvoidance,
  HighQualityObstacleAvoidance,
};

// An agent steered over the navigation surface by the crowd. While enabled on an active object
// it stands on the surface (if one is near) and its object follows it every frame.
class NavMeshAgent : public Behaviour {
  HM_COMPONENT(NavMeshAgent)

 public:
  NavMeshAgent() = default;
  // A copy takes the settings and the destination; it joins the crowd on its own when enabled.
  NavMeshAgent(const NavMeshAgent& other);
  ~NavMeshAgent() override;

  bool isOnNavMesh() const { return crowdIndex_ >= 0; }

  // The point last asked for, as given (the agent itself heads for the surface point nearest it).
  Vector3 destination() const;
  // Plans a path there (over the next frames: pathPending). False, logged, when the agent is not
  // on a surface or no surface is near the target.
  bool setDestination(Vector3 target);
  // Stops following the path; the destination is forgotten.
  void resetPath();
  // Puts the agent at the surface point nearest `position` at once, keeping its destination.
  bool warp(Vector3 position);
  // Moves by `offset` along the surface (walls stop it), outside the path.
  void move(Vector3 offset);
  bool calculatePath(Vector3 target, NavMeshPath& path) const;

  float speed() const { return speed_; }
  void setSpeed(float v);
  // Degrees per second the object turns towards where it walks.
  float angularSpeed() const { return angularSpeed_; }
  void setAngularSpeed(float v);
  float acceleration() const { return acceleration_; }
  void setAcceleration(float v);
  // Within this distance of the end of its path the agent brakes to a stop.
  float stoppingDistance() const { return stoppingDistance_; }
  void setStoppingDistance(float v);
  bool autoBraking() const { return autoBraking_; }
  void setAutoBraking(bool v) { autoBraking_ = v; }
  // Halts on the current path (braking) without dropping it.
  bool isStopped() const { return isStopped_; }
  void setIsStopped(bool v);

  Vector3 velocity() const;
  // Overrides the velocity for this moment; steering carries on from it.
  void setVelocity(Vector3 v);
  // Where the path wants the agent to go, before avoidance and acceleration limits.
  Vector3 desiredVelocity() const;
  // Along the path to its end; infinity while a path is being planned, 0 without one.
  float remainingDistance() const;
  bool pathPending() const;
  bool hasPath() const;
  NavMeshPathStatus pathStatus() const;
  // The current path from the agent's position.
  NavMeshPath path() const;
  // The agent's position on the surface (the object may lag when updatePosition is off).
  Vector3 nextPosition() const;
  // The next corner the agent walks to.
  Vector3 steeringTarget() const;

  bool updatePosition() const { return updatePosition_; }
  void setUpdatePosition(bool v);
  bool updateRotation() const { return updateRotation_; }
  void setUpdateRotation(bool v) { updateRotation_ = v; }
  float radius() const { return radius_; }
  void setRadius(float v);
  float height() const { return height_; }
  void setHeight(float v);
  // Height of the object's origin above the surface.
  float baseOffset() const { return baseOffset_; }
  void setBaseOffset(float v) { baseOffset_ = v; }
  // 0 = most important, 99 = least. Kept for the game's settings; the crowd's avoidance treats
  // every agent alike.
  int avoidancePriority() const { return avoidancePriority_; }
  void setAvoidancePriority(int v);
  ObstacleAvoidanceType obstacleAvoidanceType() const { return avoidance_; }
  void setObstacleAvoidanceType(ObstacleAvoidanceType v);
  int areaMask() const { return areaMask_; }
  void setAreaMask(int mask);

  void onEnable() override;
  void onDisable() override;
  bool usesFrameUpdates() const override { return false; }

 private:
  friend class NavigationWorld;

  // Joins the crowd at `position` (snapped to the surface); false when no surface is near.
  bool join(Vector3 position, bool logFailure);
  void leave();
  void pushParams();
  void requestTarget();
  void beforeCrowdUpdate();
  void afterCrowdUpdate(float dt);
  void writeTransform();
  const dtCrowdAgent* agent() const;
  dtCrowdAgent* editableAgent() const;
  // Path length from the agent through its corners; `exact` tells whether they reach the end.
  float cornerDistance(bool& exact) const;

  float speed_ = 3.5f;
  float angularSpeed_ = 120.0f;
  float acceleration_ = 8.0f;
  float stoppingDistance_ = 0.0f;
  bool autoBraking_ = true;
  bool isStopped_ = false;
  bool updatePosition_ = true;
  bool updateRotation_ = true;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float baseOffset_ = 0.0f;
  int avoidancePriority_ = 50;
  ObstacleAvoidanceType avoidance_ = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
  int areaMask_ = NavMesh::kAllAreas;
  Vector3 destination_;
  bool hasDestination_ = false;

  NavigationWorld* world_ = nullptr;
  int crowdIndex_ = -1;
  unsigned syncedVersion_ = 0;
  Vector3 writtenPosition_;
  // Where writeTransform last put the object (the agent's position raised by the base offset).
  Vector3 placed_;
  Vector3 placedPosition() const;
  bool braking_ = false;
};

}  // namespace hm

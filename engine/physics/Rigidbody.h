#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace hm {

class Collider;
class PhysicsWorld;
class Transform;

// A simulated body. The colliders on its object and below it (down to another Rigidbody) form
// its shape; its centre of mass is the object's origin. A kinematic body is moved by its
// transform (or movePosition) and pushes dynamic bodies without being pushed back.
class Rigidbody : public Behaviour {
  HM_COMPONENT(Rigidbody)

 public:
  Rigidbody();
  // A copy takes the settings and the current velocities.
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float value);
  float drag() const { return drag_; }
  void setDrag(float value);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float value);
  bool isKinematic() const { return isKinematic_; }
  void setIsKinematic(bool value);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool value);
  // Off: the body still moves but touches nothing (casts still see its colliders).
  bool detectCollisions() const { return detectCollisions_; }
  void setDetectCollisions(bool value);
  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints value);
  CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
  void setCollisionDetectionMode(CollisionDetectionMode mode);
  // For a continuous body placed somewhere new (a pooled projectile at its muzzle): the next
  // step's sweep starts at `from` rather than where the body was before. Without it a body that
  // was just enabled or teleported sweeps from its pose at its first step.
  void markSweepStart(Vector3 from);

  Vector3 velocity() const;
  void setVelocity(Vector3 v);
  // Radians per second about each world axis.
  Vector3 angularVelocity() const;
  void setAngularVelocity(Vector3 w);

  // The body's pose; setting it teleports the body and its transform at once.
  Vector3 position() const;
  void setPosition(Vector3 p);
  Quaternion rotation() const;
  void setRotation(Quaternion q);
  Vector3 worldCenterOfMass() const { return position(); }
  // Moves the body to the pose during the next fixed step. A kinematic body sweeps there and
  // pushes what it meets; a dynamic body is placed there.
  void movePosition(Vector3 p);
  void moveRotation(Quaternion q);

  void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void addForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { addForce({x, y, z}, mode); }
  void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  // Pushes the body away from `position`, weakening linearly to nothing at `radius` (a radius of
  // 0 means full strength everywhere). A positive upwardsModifier lifts the push as if the
  // explosion happened that far below `position`.
  void addExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  bool isSleeping() const;
  void sleep();
  void wakeUp();

  void onEnable() override;
  void onDisable() override;
  bool usesFrameUpdates() const override { return false; }

 private:
  friend class PhysicsWorld;
  friend class Collider;

  void applyFactors();
  void applyMass();
  void applyDamping();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  bool detectCollisions_ = true;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
  Vector3 velocity_{};
  Vector3 angularVelocity_{};

  // Physics-world bookkeeping; never copied.
  PhysicsWorld* world_ = nullptr;
  Transform* cachedTransform_ = nullptr;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btCollisionShape> placeholder_;
  std::vector<Collider*> attachedColliders_;  // every live collider moving with this body
  std::vector<Collider*> compoundMembers_;    // by child index of the compound
  int worldIndex_ = -1;
  bool queued_ = false;
  unsigned layerBits_ = 0;
  unsigned syncedVersion_ = 0;
  bool compoundDirty_ = true;
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  bool inWorld_ = false;
  // A kinematic body with no solid collider of its own touches nothing, so it stays out of
  // Bullet's world (and its broadphase); the step still measures how it moved.
  bool detached_ = false;
  bool warnedConcave_ = false;
  Vector3 movePosition_{};
  Quaternion moveRotation_ = Quaternion::identity();
  Vector3 preStepVelocity_{};
  // Where the last step left the body (or markSweepStart put it); the sweep of a continuous body
  // runs from here to its pose after the next step.
  Vector3 sweepFrom_{};
  bool sweepValid_ = false;
};

}  // namespace hm

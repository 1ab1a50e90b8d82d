/*
 * Keeps the settings of a simulated body in plain fields and mirrors them into a Bullet body when
 * one exists. The setters for those settings store the value first, then push it to body_ or tell
 * world_ about the change, so they also work while there is no body. Enabling hands the component
 * to the physics world and disabling takes it out. Moves and sweep starts are only recorded here,
 * as a value plus a flag. Forces and torques need a body that is not kinematic and are dropped
 * otherwise.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace hm {

Rigidbody::Rigidbody() = default;

// Velocities are read through the accessors because a live source keeps its current ones in
// Bullet, not in velocity_. World links, the Bullet body and pending moves stay at their defaults,
// so the copy starts outside any world.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Behaviour(o),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      isKinematic_(o.isKinematic_),
      useGravity_(o.useGravity_),
      detectCollisions_(o.detectCollisions_),
      constraints_(o.constraints_),
      collisionDetectionMode_(o.collisionDetectionMode_),
      velocity_(o.velocity()),
      angularVelocity_(o.angularVelocity()) {}

// This runs before the members are destroyed, so the world lets go of the body while body_ and its
// shapes still exist.
Rigidbody::~Rigidbody() {
  if (world_) world_->removeRigidbody(this);
}

void Rigidbody::onEnable() { PhysicsWorld::get().addRigidbody(this); }

void Rigidbody::onDisable() {
  // Without this a body enabled again elsewhere would sweep from the place where it was disabled.
  sweepValid_ = false;
  if (world_) world_->removeRigidbody(this);
}

// Call this after setPosition, which clears the flag again.
void Rigidbody::markSweepStart(Vector3 from) {
  sweepFrom_ = from;
  sweepValid_ = true;
}

void Rigidbody::setMass(float value) {
  // Written as a negated comparison so that NaN is refused along with zero and negatives.
  if (!(value > 0) || !std::isfinite(value)) {
    Debug::logError(Format::format("Rigidbody mass must be positive (got {0}); keeping {1}", value, mass_));
    return;
  }
  mass_ = value;
  if (body_ && inWorld_) applyMass();
}

void Rigidbody::setDrag(float value) {
  // With 0 as the first argument, std::max turns NaN into 0 as well as negatives.
  drag_ = std::max(0.0f, value);
  applyDamping();
}

void Rigidbody::setAngularDrag(float value) {
  angularDrag_ = std::max(0.0f, value);
  applyDamping();
}

void Rigidbody::setIsKinematic(bool value) {
  if (isKinematic_ == value) return;
  isKinematic_ = value;
  if (body_ && !value) {
    // A body let go keeps still rather than flying off with whatever its last move implied.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  // The flag is already stored here, so the world sees the new value when it is told.
  if (world_) world_->rigidbodyChanged(this);
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode mode) {
  if (collisionDetectionMode_ == mode) return;
  collisionDetectionMode_ = mode;
  if (world_) world_->collisionModeChanged(this);
}

void Rigidbody::setUseGravity(bool value) {
  useGravity_ = value;
  if (body_ && world_) {
    body_->setGravity(value ? toBt(world_->gravity()) : btVector3(0, 0, 0));
    // A sleeping body would otherwise stay where it is and not react to the change.
    body_->activate(true);
  }
}

void Rigidbody::setDetectCollisions(bool value) {
  if (detectCollisions_ == value) return;
  detectCollisions_ = value;
  if (world_) world_->rigidbodyChanged(this);
}

void Rigidbody::setConstraints(RigidbodyConstraints value) {
  constraints_ = value;
  applyFactors();
}

// A factor of 0 blocks an axis and 1 leaves it free. Bullet does not apply the factors to
// velocities written directly, which is why the code here that sets a velocity from a caller's
// vector multiplies by them too.
void Rigidbody::applyFactors() {
  if (!body_) return;
  auto free = [&](RigidbodyConstraints c) { return hasConstraint(constraints_, c) ? 0.0f : 1.0f; };
  body_->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                   free(RigidbodyConstraints::FreezePositionZ)));
  body_->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                    free(RigidbodyConstraints::FreezeRotationY),
                                    free(RigidbodyConstraints::FreezeRotationZ)));
  // Frozen axes also lose whatever speed they had.
  body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
  body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
}

void Rigidbody::applyMass() {
  if (!body_) return;
  if (isKinematic_) {
    // Bullet treats zero mass as infinite, so no force or contact can move a kinematic body.
    body_->setMassProps(0, btVector3(0, 0, 0));
  } else {
    btVector3 inertia(0, 0, 0);
    if (btCollisionShape* s = body_->getCollisionShape()) s->calculateLocalInertia(mass_, inertia);
    body_->setMassProps(mass_, inertia);
  }
  // setMassProps changes only the local inertia; the world-space tensor has to be rebuilt from it.
  body_->updateInertiaTensor();
}

// Bullet scales speed by (1 - damping)^t, which becomes exp(-drag·t) here. With drag 2 the damping
// is about 0.865, and after half a second 0.135^0.5, about 0.37 or exp(-1), of the speed is left.
// Since drag is never negative, the result stays between 0 and 1.
void Rigidbody::applyDamping() {
  if (!body_) return;
  // Drag removes that fraction of speed per second, as exp(-drag·t); Bullet wants the share lost
  // per second.
  body_->setDamping(1.0f - std::exp(-drag_), 1.0f - std::exp(-angularDrag_));
}

Vector3 Rigidbody::velocity() const { return body_ ? fromBt(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::setVelocity(Vector3 v) {
  velocity_ = v;
  // On a kinematic body the value is only stored; velocity() keeps reporting what Bullet holds.
  if (!body_ || isKinematic_) return;
  body_->setLinearVelocity(toBt(v) * body_->getLinearFactor());
  // Setting zero does not wake a sleeping body.
  if (v.sqrMagnitude() > 0) body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return body_ ? fromBt(body_->getAngularVelocity()) : angularVelocity_; }

void Rigidbody::setAngularVelocity(Vector3 w) {
  angularVelocity_ = w;
  if (!body_ || isKinematic_) return;
  body_->setAngularVelocity(toBt(w) * body_->getAngularFactor());
  if (w.sqrMagnitude() > 0) body_->activate(true);
}

Vector3 Rigidbody::position() const {
  // A pending move already counts as the position, so relative moves add up: from x = 0, two calls
  // of movePosition(position() + 1 on x) before the step aim at x = 2.
  if (hasMovePosition_) return movePosition_;
  return transform()->position();
}

void Rigidbody::setPosition(Vector3 p) {
  // A pending move is dropped, or position() would go on returning its old target.
  hasMovePosition_ = false;
  // A teleport, not a move: nothing on the way is touched.
  sweepValid_ = false;
  transform()->setPosition(p);
}

Quaternion Rigidbody::rotation() const {
  if (hasMoveRotation_) return moveRotation_;
  return transform()->rotation();
}

void Rigidbody::setRotation(Quaternion q) {
  hasMoveRotation_ = false;
  transform()->setRotation(q);
}

void Rigidbody::movePosition(Vector3 p) {
  movePosition_ = p;
  hasMovePosition_ = true;
}

void Rigidbody::moveRotation(Quaternion q) {
  moveRotation_ = q.normalized();
  hasMoveRotation_ = true;
}

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
  // Checked before anything else, so a bad force is logged even when there is no body to push.
  if (!std::isfinite(force.x) || !std::isfinite(force.y) || !std::isfinite(force.z)) {
    Debug::logError("Rigidbody.addForce on '" + gameObject()->name() + "' ignored a non-finite force");
    return;
  }
  // A zero force returns here and so does not wake the body.
  if (!body_ || isKinematic_ || force.sqrMagnitude() == 0) return;
  body_->activate(true);
  const btVector3 f = toBt(force);
  switch (mode) {
    case ForceMode::Force:
      body_->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by mass again, so the mass cancels out: at mass 4, an acceleration of 3
      // becomes a force of 12 and 12 / 4 = 3.
      body_->applyCentralForce(f * mass_);
      break;
    case ForceMode::Impulse:
      body_->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      // Takes effect at once and regardless of mass, unlike a force, which Bullet gathers until
      // the step.
      body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
      break;
  }
}

void Rigidbody::addRelativeForce(Vector3 force, ForceMode mode) { addForce(transform()->rotation() * force, mode); }

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
  if (!body_ || isKinematic_ || torque.sqrMagnitude() == 0) return;
  if (!std::isfinite(torque.x) || !std::isfinite(torque.y) || !std::isfinite(torque.z)) return;
  body_->activate(true);
  const btVector3 t = toBt(torque);
  switch (mode) {
    case ForceMode::Force:
      body_->applyTorque(t);
      break;
    case ForceMode::Impulse:
      body_->applyTorqueImpulse(t);
      break;
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
      // Mass-independent modes change angular velocity directly (per second, or at once).
      const btVector3 dw = mode == ForceMode::VelocityChange ? t : t * btScalar(Time::fixedDeltaTime());
      // For Acceleration one call adds a single fixed step's share: 10 with a step of 0.02 s adds
      // 0.2 rad/s, so it must be repeated every step to keep accelerating.
      body_->setAngularVelocity(body_->getAngularVelocity() + dw * body_->getAngularFactor());
      break;
    }
  }
}

void Rigidbody::addForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  if (!body_ || isKinematic_ || force.sqrMagnitude() == 0) return;
  addForce(force, mode);
  // A force whose line passes through the centre gives a zero cross product, which addTorque
  // ignores.
  const Vector3 arm = position - worldCenterOfMass();
  const Vector3 torque = Vector3::cross(arm, force);
  // The plain cross product gives the turn in the same algebra the body's velocities use.
  addTorque(torque, mode == ForceMode::Force || mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse);
}

void Rigidbody::addExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
  if (!body_ || isKinematic_) return;
  const Vector3 center = worldCenterOfMass();
  const float distance = Vector3::distance(center, position);
  if (radius > 0 && distance > radius) return;
  // Falls off with the distance to the body's centre, not its surface: force 100, radius 10 and
  // distance 4 give 100 * (1 - 0.4) = 60.
  const float strength = radius > 0 ? force * (1.0f - distance / radius) : force;
  // The modifier lowers the origin for the direction only; the strength above still uses the real
  // position.
  Vector3 dir = center - (position - Vector3::up() * upwardsModifier);
  dir = dir.normalized();
  // A centre that coincides with the lowered origin has no direction away from it, so the push
  // goes straight up.
  if (dir == Vector3::zero()) dir = Vector3::up();
  addForce(dir * strength, mode);
}

bool Rigidbody::isSleeping() const { return body_ && !isKinematic_ && !body_->isActive(); }

void Rigidbody::sleep() {
  if (!body_ || isKinematic_) return;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  // The forced call is needed because setActivationState leaves a body alone whose deactivation is
  // disabled.
  body_->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
  if (body_ && !isKinematic_) body_->activate(true);
}

}  // namespace hm

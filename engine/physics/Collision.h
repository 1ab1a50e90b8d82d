#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace hm {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// One point where two colliders touch, seen from the collider that receives the message.
struct ContactPoint {
  Vector3 point;
  // Points away from the other collider, into this one.
  Vector3 normal;
  // Negative while the shapes overlap.
  float separation = 0;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// Handed to onCollisionEnter/Stay/Exit: the other side of the contact and how it happened.
class Collision {
 public:
  // The other collider and its object.
  Collider* collider() const { return other_.get(); }
  GameObject* gameObject() const;
  // The other collider's rigid body, when it has one.
  Rigidbody* rigidbody() const;
  // The other rigid body's transform when there is one, else the other collider's.
  Transform* transform() const;
  // Shortcut for the other object's layer (-1 once it is gone).
  int layer() const;

  const std::vector<ContactPoint>& contacts() const { return contacts_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  const ContactPoint& getContact(int index) const { return contacts_.at(static_cast<size_t>(index)); }
  // This side's velocity relative to the other side, taken just before the step that made the
  // contact (after it the solver has already stopped them).
  Vector3 relativeVelocity() const { return relativeVelocity_; }
  // Total impulse the solver applied to resolve the contact during the step.
  Vector3 impulse() const { return impulse_; }

 private:
  friend class PhysicsWorld;
  Ref<Collider> other_;
  std::vector<ContactPoint> contacts_;
  Vector3 relativeVelocity_;
  Vector3 impulse_;
};

}  // namespace hm

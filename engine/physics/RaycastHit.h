#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace hm {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// What a ray, sphere or box cast found. Holds the collider by Ref, so a hit kept across frames
// reads as empty once the collider is gone.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  // Triangle of a mesh collider that was hit; -1 for every other shape.
  int triangleIndex = -1;
  Ref<Collider> colliderRef;

  Collider* collider() const { return colliderRef.get(); }
  // The collider's own object.
  GameObject* gameObject() const;
  // The attached rigid body, when the collider has one.
  Rigidbody* rigidbody() const;
  // The rigid body's transform when there is one (the object that "was hit"), else the collider's.
  Transform* transform() const;
};

}  // namespace hm

/*
 * Resolves a hit to its owners through the collider reference at each call, so every lookup
 * returns null once the collider is gone and the results need a null check.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace hm {

GameObject* RaycastHit::gameObject() const {
  Collider* c = collider();
  return c ? c->gameObject() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider();
  return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
  if (Rigidbody* rb = rigidbody()) return rb->transform();
  Collider* c = collider();
  return c ? c->transform() : nullptr;
}

}  // namespace hm

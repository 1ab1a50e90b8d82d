/*
 * Looks up the other side of a contact on demand through the held collider reference, so each
 * lookup gives null, or -1 for the layer, when that reference no longer resolves.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace hm {

GameObject* Collision::gameObject() const {
  Collider* c = other_.get();
  return c ? c->gameObject() : nullptr;
}

Rigidbody* Collision::rigidbody() const {
  Collider* c = other_.get();
  return c ? c->attachedRigidbody() : nullptr;
}

Transform* Collision::transform() const {
  if (Rigidbody* rb = rigidbody()) return rb->transform();
  Collider* c = other_.get();
  return c ? c->transform() : nullptr;
}

int Collision::layer() const {
  GameObject* g = gameObject();
  return g ? g->layer() : -1;
}

}  // namespace hm

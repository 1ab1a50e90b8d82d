#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Vector3.h"

namespace hm {

// Walks an upright capsule through the physics world without a rigid body: motion stops at (and
// slides along) colliders, steps over low ones, and falls under gravity onto the ground.
// The capsule stands on the object's origin by default (centre (0, height / 2, 0)).
class CharacterController : public Behaviour {
  HM_COMPONENT(CharacterController)

 public:
  float radius = 0.5f;
  float height = 2.0f;
  Vector3 center{0, 1, 0};
  float skinWidth = 0.08f;
  // Ledges up to this high are walked over.
  float stepOffset = 0.3f;
  int layerMask = LayerMask::kDefaultRaycastLayers;

  bool isGrounded() const { return grounded_; }
  // The motion of the last move, per second.
  Vector3 velocity() const { return velocity_; }

  // Walks at `speed` (units per second; its y is ignored) for this frame's time, with gravity.
  // True when the capsule stands on the ground afterwards.
  bool simpleMove(Vector3 speed);
  // Moves by `motion` as far as colliders let it.
  void move(Vector3 motion);

  bool usesFrameUpdates() const override { return false; }

 private:
  bool ownCollider(const class Collider* c) const;
  float fallSpeed_ = 0.0f;
  bool grounded_ = false;
  Vector3 velocity_;
};

}  // namespace hm

/*
 * Moves a capsule by sphere casts instead of simulation. move() first slides across the ground
 * plane, then looks for ground below, and writes the transform once at the end; simpleMove() adds
 * gravity and feeds it one frame's motion. grounded_ and fallSpeed_ carry over between calls.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/Time.h"

namespace hm {

bool CharacterController::ownCollider(const Collider* c) const {
  // Climbs from the collider's object, so colliders on this object and on its children are both
  // skipped.
  for (const GameObject* o = c ? c->gameObject() : nullptr; o; o = o->parent())
    if (o == gameObject()) return true;
  return false;
}

bool CharacterController::simpleMove(Vector3 speed) {
  const float dt = Time::deltaTime();
  if (grounded_ && fallSpeed_ < 0.0f) fallSpeed_ = 0.0f;
  // With gravity -10 and a frame of 0.02 s, the first frame gives a fall speed of -0.2 and a drop
  // of 0.004.
  fallSpeed_ += Physics::gravity().y * dt;
  move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  if (grounded_) fallSpeed_ = 0.0f;
  return grounded_;
}

void CharacterController::move(Vector3 motion) {
  Transform* t = transform();
  const Vector3 start = t->position();
  Vector3 pos = start;
  const float r = std::max(0.01f, radius);
  const float halfLine = std::max(0.0f, height * 0.5f - r);

  // Across: the capsule's middle sphere sweeps, sliding along what it meets.
  Vector3 across(motion.x, 0.0f, motion.z);
  // Up to three passes, so motion turned aside by one wall can still meet a second one.
  for (int pass = 0; pass < 3 && across.sqrMagnitude() > 1e-10f; ++pass) {
    const float length = across.magnitude();
    const Vector3 dir = across / length;
    // Raised by the step height, so ledges below it do not stop the walk.
    const Vector3 origin = pos + center + Vector3(0.0f, std::min(stepOffset, halfLine), 0.0f);
    const float sweepRadius = std::max(0.01f, r - skinWidth * 0.5f);
    float allowed = length;
    Vector3 normal;
    bool blocked = false;
    for (const RaycastHit& hit :
         Physics::sphereCastAll(origin, sweepRadius, dir, length + skinWidth, layerMask, QueryTriggerInteraction::Ignore)) {
      if (ownCollider(hit.collider())) continue;
      // Already touching and moving away from it: not in the way.
      if (hit.distance <= 0.0f && Vector3::dot(hit.normal, dir) >= 0.0f) continue;
      // Stops a skin width short of the surface. The loop ends at the first hit that counts, so it
      // relies on hits coming nearest first.
      allowed = std::clamp(hit.distance - skinWidth, 0.0f, length);
      normal = Vector3(hit.normal.x, 0.0f, hit.normal.z);
      blocked = true;
      break;
    }
    pos = pos + dir * allowed;
    if (!blocked || normal.sqrMagnitude() < 1e-8f) break;
    normal = normal.normalized();
    const Vector3 rest = dir * (length - allowed);
    // Removes the part of the leftover motion that runs into the wall. With (0.6, 0, 0) left
    // against a 45 degree wall, (0.3, 0, 0.3) or its mirror remains.
    across = rest - normal * Vector3::dot(rest, normal);
  }

  // Down (or up): the foot sphere finds the ground within reach.
  const float dy = motion.y;
  grounded_ = false;
  if (dy <= 0.0f) {
    const float lift = stepOffset + skinWidth;
    const Vector3 foot = pos + center - Vector3(0.0f, halfLine, 0.0f) + Vector3(0.0f, lift, 0.0f);
    // The cast starts `lift` higher, so that height is added back. The extra skin width keeps
    // contact on small drops.
    const float reach = lift - dy + skinWidth;
    float groundDistance = -1.0f;
    for (const RaycastHit& hit :
         Physics::sphereCastAll(foot, r * 0.95f, Vector3::down(), reach, layerMask, QueryTriggerInteraction::Ignore)) {
      if (ownCollider(hit.collider()) || hit.distance <= 0.0f) continue;
      groundDistance = hit.distance;
      break;
    }
    if (groundDistance >= 0.0f) {
      // Stand the foot sphere on what it touched.
      pos.y = pos.y + lift - groundDistance + (r - r * 0.95f);
      grounded_ = true;
    } else {
      pos.y += dy;
    }
  } else {
    pos.y += dy;
  }
  t->setPosition(pos);
  const float dt = Time::deltaTime();
  // Taken from the distance really covered, so a blocked walk reports less than was asked for.
  velocity_ = dt > 0.0f ? (pos - start) / dt : Vector3::zero();
}

}  // namespace hm

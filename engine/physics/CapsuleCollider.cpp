/*
 * Describes a capsule by radius, full height and axis, and derives from them a Bullet shape, a
 * tight world box and triangles. Those three share worldSize(), so physics, bounds and baked
 * geometry agree on how scale is applied. Setters report only real changes.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsShape.h"

namespace hm {

namespace {
// World radius and half the length of the straight part, from the collider's settings and scale.
void worldSize(float radius, float height, int axis, Vector3 scale, float& r, float& halfLength) {
  const Vector3 s(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z));
  // A capsule's cross-section must stay round, so the larger of the two scales across the axis
  // wins.
  const float radial = axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
  r = std::max(std::fabs(radius) * radial, 1e-4f);
  // Radius 0.5 and height 2 at scale 1 leave 1 - 0.5 = 0.5. With X scaled by 2 on a Y capsule the
  // radius becomes 1 and nothing is left: a sphere.
  halfLength = std::max(0.0f, std::fabs(height) * s[axis] * 0.5f - r);
}
}  // namespace

void CapsuleCollider::setRadius(float r) {
  if (r == radius_) return;
  radius_ = r;
  shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
  if (h == height_) return;
  height_ = h;
  shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  // The axis also indexes vector components, so a value out of range must never be stored.
  if (axis < 0 || axis > 2) {
    Debug::logError(Format::format("CapsuleCollider direction must be 0, 1 or 2 (got {0}); keeping {1}", axis,
                                   direction_));
    return;
  }
  if (axis == direction_) return;
  direction_ = axis;
  shapeChanged();
}

void CapsuleCollider::setCenter(Vector3 c) {
  if (c == center_) return;
  center_ = c;
  shapeChanged();
}

std::unique_ptr<PhysicsShape> CapsuleCollider::buildShape(Vector3 scale) const {
  float r, half;
  worldSize(radius_, height_, direction_, scale, r, half);
  auto out = std::make_unique<PhysicsShape>();
  // Bullet takes the distance between the cap centres, not the full height, hence 2 * half.
  if (direction_ == 0)
    out->shape = std::make_unique<btCapsuleShapeX>(r, 2 * half);
  else if (direction_ == 2)
    out->shape = std::make_unique<btCapsuleShapeZ>(r, 2 * half);
  else
    out->shape = std::make_unique<btCapsuleShape>(r, 2 * half);
  return out;
}

Bounds CapsuleCollider::localBounds() const {
  Vector3 size = Vector3::one() * (2 * std::fabs(radius_));
  size[direction_] = std::max(std::fabs(height_), 2 * std::fabs(radius_));
  return Bounds(center_, size);
}

// Boxes the two cap spheres instead of eight rotated corners, which would give a looser box when
// the capsule is tilted.
Bounds CapsuleCollider::bounds() const {
  Transform* t = transform();
  float r, half;
  worldSize(radius_, height_, direction_, t->lossyScale(), r, half);
  Vector3 axis = direction_ == 0 ? Vector3::right() : (direction_ == 2 ? Vector3::forward() : Vector3::up());
  const Vector3 mid = t->localToWorldMatrix().multiplyPoint3x4(center_);
  // Rotation alone, since `half` already includes the scale.
  const Vector3 tip = t->rotation() * axis * half;
  Bounds b(mid + tip, Vector3::one() * (2 * r));
  b.encapsulate(Bounds(mid - tip, Vector3::one() * (2 * r)));
  return b;
}

void CapsuleCollider::appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
  Transform* t = transform();
  float r, half;
  worldSize(radius_, height_, direction_, t->lossyScale(), r, half);
  appendRoundTriangles(vertices, triangles, t->localToWorldMatrix().multiplyPoint3x4(center_), t->rotation(), r,
                       half, direction_);
}

}  // namespace hm

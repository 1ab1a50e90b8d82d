/*
 * Keeps a sphere's radius and centre and turns them into a physics shape, world bounds and
 * triangles. The setters call shapeChanged() only when the value differs. Sizes here take the
 * radius's magnitude times the largest absolute scale side, so the sphere stays round under uneven
 * or mirrored scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsShape.h"

namespace hm {

namespace {
float largest(Vector3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }
}  // namespace

void SphereCollider::setRadius(float r) {
  if (r == radius_) return;
  radius_ = r;
  shapeChanged();
}

void SphereCollider::setCenter(Vector3 c) {
  if (c == center_) return;
  center_ = c;
  shapeChanged();
}

std::unique_ptr<PhysicsShape> SphereCollider::buildShape(Vector3 scale) const {
  auto out = std::make_unique<PhysicsShape>();
  // A zero radius or scale still gives a shape of radius 0.0001; scale (1, -3, 2) with radius 0.5
  // gives 1.5.
  out->shape = std::make_unique<btSphereShape>(std::max(std::fabs(radius_) * largest(scale), 1e-4f));
  return out;
}

Bounds SphereCollider::bounds() const {
  Transform* t = transform();
  return boundsAt(t->localToWorldMatrix().multiplyPoint3x4(center_), largest(t->lossyScale()));
}

Bounds SphereCollider::boundsAt(Vector3 worldCenter, float largestScaleSide) const {
  const float r = std::fabs(radius_) * largestScaleSide;
  return Bounds(worldCenter, Vector3::one() * (2 * r));
}

void SphereCollider::appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
  Transform* t = transform();
  const float r = std::fabs(radius_) * largest(t->lossyScale());
  appendRoundTriangles(vertices, triangles, t->localToWorldMatrix().multiplyPoint3x4(center_), t->rotation(), r, 0,
                       1);
}

}  // namespace hm

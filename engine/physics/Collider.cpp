/*
 * Links a component's life to the physics world and supplies the geometry helpers its subclasses
 * share. Enabling adds the collider to the world; disabling or destroying removes it, with world_
 * telling whether there is anything to remove. Setting changes mark the collider and notify the
 * world, which does the rebuilding. Queries go to the world when the collider is in it and
 * otherwise fall back on the hierarchy, the bounds or a plain miss.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Ray.h"

#include <cmath>

namespace hm {

// Defined here because the header only forward-declares the types its unique_ptr members own.
Collider::Collider() = default;
Collider::Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_) {}

Collider::~Collider() {
  if (world_) world_->removeCollider(this);
}

void Collider::setIsTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  // The shape itself is still good, so shapeDirty_ is left alone.
  if (world_) world_->colliderChanged(this);
}

void Collider::shapeChanged() {
  // Set outside the world too, so a change made while disabled is not lost.
  shapeDirty_ = true;
  if (world_) world_->colliderChanged(this);
}

void Collider::onEnable() { PhysicsWorld::get().addCollider(this); }

void Collider::onDisable() {
  if (world_) world_->removeCollider(this);
}

void Collider::onDestroy() {
  if (world_) world_->removeCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // The world settles attachment lazily; answer from the hierarchy as it stands now.
  if (world_) return world_->findAttachedBody(this);
  // Starts at the collider's own object and climbs, so the nearest enabled body wins.
  for (GameObject* g = gameObject(); g; g = g->parent())
    for (auto& comp : g->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->liveEnabled()) return rb;
  return nullptr;
}

// Adds three new vertices for each triangle and shares none, so `triangles` always indexes the end
// of the list. `outward` needs only a rough direction, as just the sign of the dot product is
// used.
void Collider::appendOutwardTriangle(std::vector<Vector3>& vertices, std::vector<int>& triangles, Vector3 a,
                                     Vector3 b, Vector3 c, Vector3 outward) {
  const int base = static_cast<int>(vertices.size());
  vertices.push_back(a);
  // Clockwise seen from outside: in this frame that is the order whose plain cross product
  // points outward.
  if (Vector3::dot(Vector3::cross(b - a, c - a), outward) >= 0) {
    vertices.push_back(b);
    vertices.push_back(c);
  } else {
    vertices.push_back(c);
    vertices.push_back(b);
  }
  triangles.push_back(base);
  triangles.push_back(base + 1);
  triangles.push_back(base + 2);
}

void Collider::appendRoundTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles, Vector3 center,
                                    Quaternion rotation, float radius, float halfLength, int axis) {
  // A UV sphere cut at its equator with the halves pushed apart along the axis: a capsule, or a
  // sphere when halfLength is 0. The equator ring appears once per half so the band between
  // them is the cylinder wall.
  constexpr int kRings = 6;  // latitude steps per hemisphere
  constexpr int kSegments = 12;
  const Vector3 axisDir = axis == 0 ? Vector3::right() : (axis == 2 ? Vector3::forward() : Vector3::up());
  const Vector3 side1 = axis == 1 ? Vector3::right() : Vector3::up();
  // Together with side1 this spans the plane of the rings; side1 only has to differ from the axis.
  const Vector3 side2 = Vector3::cross(axisDir, side1);
  struct Ring {
    float latitude;
    float offset;
  };
  std::vector<Ring> rings;
  // Seven rings run from the pole at 90 degrees down to 0 in steps of 15; the next loop adds seven
  // more from 0 to -90, shifted the other way.
  for (int r = 0; r <= kRings; ++r)
    rings.push_back({Mathf::PI * 0.5f * (1.0f - static_cast<float>(r) / kRings), halfLength});
  for (int r = 0; r <= kRings; ++r)
    rings.push_back({-Mathf::PI * 0.5f * static_cast<float>(r) / kRings, -halfLength});
  auto point = [&](const Ring& ring, int seg, Vector3& normal) {
    // The modulo makes segment 12 land exactly on segment 0, so the seam closes without a rounding
    // gap.
    const float lon = 2 * Mathf::PI * static_cast<float>(seg % kSegments) / kSegments;
    const Vector3 dir = axisDir * std::sin(ring.latitude) +
                        (side1 * std::cos(lon) + side2 * std::sin(lon)) * std::cos(ring.latitude);
    normal = rotation * dir;
    return center + rotation * (dir * radius + axisDir * ring.offset);
  };
  auto tri = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
    // All points of a pole ring coincide, so one triangle of each quad there has no area. A
    // capsule of ordinary size ends with 288 triangles: 13 bands of 24, less 24 at the poles.
    if (Vector3::cross(b - a, c - a).sqrMagnitude() < 1e-12f) return;  // at the poles
    appendOutwardTriangle(vertices, triangles, a, b, c, outward);
  };
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    // Only the two equator rings have equal latitude. In a sphere they coincide and the band
    // between them is empty.
    if (rings[r].latitude == rings[r + 1].latitude && halfLength <= 0) continue;  // no wall
    for (int seg = 0; seg < kSegments; ++seg) {
      Vector3 na, nb, nc, nd;
      const Vector3 a = point(rings[r], seg, na), b = point(rings[r], seg + 1, nb);
      const Vector3 c = point(rings[r + 1], seg, nc), d = point(rings[r + 1], seg + 1, nd);
      // The summed vertex normals point away from the surface, which is all the winding test
      // needs.
      tri(a, b, d, na + nb + nd);
      tri(a, d, c, na + nd + nc);
    }
  }
}

// The centre goes through the full matrix and so picks up scale; the shape needs only rotation
// because buildShape() was already given the scale.
void Collider::shapePose(Vector3& position, Quaternion& rotation) const {
  Transform* t = transform();
  position = t->localToWorldMatrix().multiplyPoint3x4(localCenter());
  rotation = t->rotation();
}

Bounds Collider::bounds() const {
  const Bounds local = localBounds();
  const Matrix4x4& m = transform()->localToWorldMatrix();
  // Starts as a point at the collider's centre, so the box does not stretch to the world origin.
  Bounds out(m.multiplyPoint3x4(local.center), Vector3::zero());
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the signs: 5 is binary 101, so +x, -y, +z.
    Vector3 corner = local.center + Vector3((i & 1) ? local.extents.x : -local.extents.x,
                                            (i & 2) ? local.extents.y : -local.extents.y,
                                            (i & 4) ? local.extents.z : -local.extents.z);
    out.encapsulate(m.multiplyPoint3x4(corner));
  }
  return out;
}

bool Collider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  // Outside the world this is a miss, and `hit` is not written.
  if (!world_) return false;
  return world_->colliderRaycast(*this, ray.origin, ray.direction, maxDistance, &hit);
}

Vector3 Collider::closestPoint(Vector3 position) const {
  // Outside the world the answer comes from the bounding box, so it may lie off the real surface.
  if (!world_) return bounds().closestPoint(position);
  return world_->closestPoint(*this, position);
}

}  // namespace hm

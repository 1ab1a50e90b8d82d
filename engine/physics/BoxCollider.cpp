/*
 * Turns a centre and a full size into a Bullet box for physics and into world-space triangles for
 * baking. The setters report real changes through shapeChanged(), which leads to a new
 * buildShape() call.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsShape.h"

namespace hm {

void BoxCollider::setSize(Vector3 s) {
  if (s == size_) return;
  size_ = s;
  shapeChanged();
}

void BoxCollider::setCenter(Vector3 c) {
  if (c == center_) return;
  center_ = c;
  shapeChanged();
}

// Absolute values let mirrored sizes and scales work, and the floor keeps a flat side from
// vanishing. The centre is not part of the shape; shapePose() adds it.
std::unique_ptr<PhysicsShape> BoxCollider::buildShape(Vector3 scale) const {
  // Bullet's box keeps its margin inside the given extents, so a margin larger than half the
  // thinnest side would turn it inside out: thin boxes get a thin margin.
  const Vector3 half(std::max(std::fabs(size_.x * scale.x) * 0.5f, 1e-4f),
                     std::max(std::fabs(size_.y * scale.y) * 0.5f, 1e-4f),
                     std::max(std::fabs(size_.z * scale.z) * 0.5f, 1e-4f));
  auto out = std::make_unique<PhysicsShape>();
  auto box = std::make_unique<btBoxShape>(toBt(half));
  // A unit box keeps 0.04; a side 0.02 thick has a half extent of 0.01 and gets 0.005.
  box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
  out->shape = std::move(box);
  return out;
}

void BoxCollider::appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const {
  const Matrix4x4& m = transform()->localToWorldMatrix();
  const Vector3 h = Vector3(std::fabs(size_.x), std::fabs(size_.y), std::fabs(size_.z)) * 0.5f;
  const Vector3 mid = m.multiplyPoint3x4(center_);
  for (int axis = 0; axis < 3; ++axis) {
    // The other two axes in cyclic order: for Y (1) they are Z (2) and X (0).
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (float sign : {-1.0f, 1.0f}) {
      Vector3 q[4];
      const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        Vector3 local;
        local[axis] = sign * h[axis];
        local[u] = us[k] * h[u];
        local[v] = vs[k] * h[v];
        q[k] = m.multiplyPoint3x4(center_ + local);
      }
      // Measured after the transform, so the direction stays right under a mirroring scale.
      const Vector3 outward = (q[0] + q[1] + q[2] + q[3]) * 0.25f - mid;
      appendOutwardTriangle(vertices, triangles, q[0], q[1], q[2], outward);
      appendOutwardTriangle(vertices, triangles, q[0], q[2], q[3], outward);
    }
  }
}

}  // namespace hm

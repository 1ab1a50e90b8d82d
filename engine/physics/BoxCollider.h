/*
 * Declares a box collider whose size holds full edge lengths in local units, before scale; the
 * base class reads its centre and box through the protected overrides to place and bound it.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace hm {

// An axis-aligned box in the object's local frame.
class BoxCollider : public Collider {
  HM_COMPONENT(BoxCollider)

 public:
  Vector3 size() const { return size_; }
  void setSize(Vector3 s);
  Vector3 center() const { return center_; }
  void setCenter(Vector3 c);

  void appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const override;

 protected:
  std::unique_ptr<PhysicsShape> buildShape(Vector3 scale) const override;
  Bounds localBounds() const override { return Bounds(center_, size_); }
  Vector3 localCenter() const override { return center_; }

 private:
  Vector3 size_{1, 1, 1};
  Vector3 center_{};
};

}  // namespace hm

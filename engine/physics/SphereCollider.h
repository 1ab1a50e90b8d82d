#pragma once
#include "engine/physics/Collider.h"

namespace hm {

// A sphere; a non-uniform scale uses its largest axis.
class SphereCollider : public Collider {
  HM_COMPONENT(SphereCollider)

 public:
  float radius() const { return radius_; }
  void setRadius(float r);
  Vector3 center() const { return center_; }
  void setCenter(Vector3 c);

  Bounds bounds() const override;
  // bounds() from a world centre and a world scale's largest side (magnitude) already worked out.
  Bounds boundsAt(Vector3 worldCenter, float largestScaleSide) const;
  void appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const override;

 protected:
  std::unique_ptr<PhysicsShape> buildShape(Vector3 scale) const override;
  Bounds localBounds() const override { return Bounds(center_, Vector3::one() * (radius_ * 2)); }
  Vector3 localCenter() const override { return center_; }

 private:
  float radius_ = 0.5f;
  Vector3 center_{};
};

}  // namespace hm

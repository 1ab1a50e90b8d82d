#pragma once
#include "engine/physics/Collider.h"

namespace hm {

// A capsule along one local axis (direction 0 = X, 1 = Y, 2 = Z). `height` is the full length,
// caps included; a height below twice the radius makes it a sphere.
class CapsuleCollider : public Collider {
  HM_COMPONENT(CapsuleCollider)

 public:
  float radius() const { return radius_; }
  void setRadius(float r);
  float height() const { return height_; }
  void setHeight(float h);
  int direction() const { return direction_; }
  void setDirection(int axis);
  Vector3 center() const { return center_; }
  void setCenter(Vector3 c);

  Bounds bounds() const override;
  void appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const override;

 protected:
  std::unique_ptr<PhysicsShape> buildShape(Vector3 scale) const override;
  Bounds localBounds() const override;
  Vector3 localCenter() const override { return center_; }

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
  Vector3 center_{};
};

}  // namespace hm

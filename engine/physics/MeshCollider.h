#pragma once
#include <memory>

#include "engine/physics/Collider.h"

namespace hm {

class Mesh;

// A static triangle mesh. It never moves as part of a dynamic rigid body (a concave shape
// cannot be simulated); under a Rigidbody it stays a separate shape that follows the transform.
// Ray hits skip back faces, as for every single-sided mesh. Edits to the mesh are picked up when
// it is assigned again.
class MeshCollider : public Collider {
  HM_COMPONENT(MeshCollider)

 public:
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh);

  void appendTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles) const override;

 protected:
  std::unique_ptr<PhysicsShape> buildShape(Vector3 scale) const override;
  Bounds localBounds() const override;
  bool compoundable() const override { return false; }

 private:
  friend class PhysicsWorld;
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace hm

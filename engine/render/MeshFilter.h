#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace hm {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
  HM_COMPONENT(MeshFilter)

 public:
  MeshFilter() = default;
  // A copy shares the mesh (an own instance included) until it asks for its own.
  MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

  bool disallowMultiple() const override { return true; }

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    owned_ = false;
  }
  void setSharedMesh(Mesh* m);
  // This object's own copy of the mesh, made on first use, so editing it touches no other object.
  std::shared_ptr<Mesh> mesh();
  void setMesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    owned_ = true;
  }

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};

}  // namespace hm

#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace hm {

// Stands in for a skinned mesh: draws its own shared mesh as it is (no bones), with bounds.
class SkinnedMeshRenderer : public Renderer {
  HM_COMPONENT(SkinnedMeshRenderer)

 public:
  SkinnedMeshRenderer() = default;
  SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
      : Renderer(other), mesh_(other.mesh_), localBounds_(other.localBounds_), hasLocalBounds_(other.hasLocalBounds_) {}

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
  // Bounds in the object's space; the mesh's own until set.
  Bounds localBounds() const override;
  void setLocalBounds(const Bounds& b) {
    localBounds_ = b;
    hasLocalBounds_ = true;
    ++boundsEdits_;
  }
  const Mesh* renderMesh() const override { return mesh_.get(); }

 protected:
  uint64_t contentVersion() const override;

 private:
  std::shared_ptr<Mesh> mesh_;
  Bounds localBounds_;
  bool hasLocalBounds_ = false;
  uint64_t boundsEdits_ = 0;
};

}  // namespace hm

#pragma once
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace hm {

// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
  HM_COMPONENT(MeshRenderer)

 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other) : Renderer(other) {}

  bool disallowMultiple() const override { return true; }
  const Mesh* renderMesh() const override;

 protected:
  uint64_t contentVersion() const override;

 private:
  MeshFilter* filter() const;
  mutable Ref<MeshFilter> filter_;
};

}  // namespace hm

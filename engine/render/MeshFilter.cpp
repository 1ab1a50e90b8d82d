/*
 * Turns a shared mesh into a private copy the first time mesh() is called; owned_ then makes later
 * calls return that same copy.
 */
#include "engine/render/MeshFilter.h"

#include "engine/render/AssetPtr.h"

namespace hm {

void MeshFilter::setSharedMesh(Mesh* m) { setSharedMesh(shareAsset(m)); }

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!owned_) {
    if (mesh_) {
      auto copy = std::make_shared<Mesh>(*mesh_);
      copy->setName(mesh_->name() + " Instance");
      mesh_ = std::move(copy);
    } else {
      mesh_ = Mesh::create("Mesh");
    }
    owned_ = true;
  }
  return mesh_;
}

}  // namespace hm

/*
 * Supplies the renderer's local bounds and a version number mixing the mesh's id and version with
 * the bounds edits.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace hm {

Bounds SkinnedMeshRenderer::localBounds() const {
  if (hasLocalBounds_) return localBounds_;
  return mesh_ ? mesh_->bounds() : Bounds();
}

uint64_t SkinnedMeshRenderer::contentVersion() const {
  uint64_t v = mesh_ ? (mesh_->renderId() << 32) ^ mesh_->version() : 0;
  return v ^ (boundsEdits_ << 48);
}

}  // namespace hm

/*
 * Finds the mesh to draw through a cached MeshFilter, looked up again when it is gone or sits on
 * another object.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace hm {

MeshFilter* MeshRenderer::filter() const {
  MeshFilter* f = filter_.get();
  if (!f || f->gameObject() != gameObject()) {
    f = getComponent<MeshFilter>();
    filter_ = f;
  }
  return f;
}

const Mesh* MeshRenderer::renderMesh() const {
  MeshFilter* f = filter();
  return f ? f->sharedMesh().get() : nullptr;
}

uint64_t MeshRenderer::contentVersion() const {
  const Mesh* m = renderMesh();
  // The id goes above bit 31 and the version is mixed in below, so id 3 at version 5 gives
  // 0x300000005.
  return m ? (m->renderId() << 32) ^ m->version() : 0;
}

}  // namespace hm
